/*
 * Settles an operation once and reports it to its callbacks, through state that all copies of the
 * handle share.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {
void Call(const std::function<void(const AsyncOperation&)>& cb, const AsyncOperation& op) {
    try {
        cb(op);
    } catch (...) {
        Debug::LogError(DescribeCurrentException());
    }
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) const {
    if (!callback) return;
    if (state_->isDone) {
        Call(callback, *this);
        return;
    }
    state_->completed.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool failedOperation, std::string errorText) const {
    if (state_->isDone) return;
    state_->failed = failedOperation;
    state_->error = std::move(errorText);
    state_->isDone = true;
    if (!failedOperation) state_->progress = 1.0f;
    // State is final before callbacks run, and the list is moved out first: a callback that
    // registers another finds isDone set and runs it at once.
    auto callbacks = std::move(state_->completed);
    for (auto& cb : callbacks) Call(cb, *this);
}

}  // namespace engine
