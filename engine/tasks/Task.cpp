/*
 * Settles tasks and runs what waits on them. A Task and its TaskCompletionSource share one
 * TaskState; Settle moves it out of Pending once, then runs the continuations in the order they
 * were attached. Delay and Yield keep a source inside a loop item, which the player loop calls
 * once per pass until it settles the source and returns false.
 */
#include "engine/tasks/Task.h"

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
void RunContinuation(const std::function<void(const Task&)>& continuation, const Task& task) {
    try {
        continuation(task);
    } catch (...) {
        Debug::LogError(DescribeCurrentException());
    }
}

double DeltaOf(DelayType type) {
    switch (type) {
        case DelayType::DeltaTime: return Time::deltaTime();
        case DelayType::UnscaledDeltaTime: return Time::unscaledDeltaTime();
        case DelayType::Realtime: return 0.0;
    }
    return 0.0;
}
}  // namespace

void Task::ContinueWith(std::function<void(const Task&)> continuation) const {
    if (!continuation) return;
    if (IsCompleted()) {
        RunContinuation(continuation, *this);
        return;
    }
    // A default-made Task has no state but counts as succeeded, so it has returned above and
    // state_ is set here.
    state_->continuations.push_back(std::move(continuation));
}

bool TaskCompletionSource::Settle(TaskStatus status, std::exception_ptr error) {
    if (state_->status != TaskStatus::Pending) return false;
    state_->status = status;
    state_->error = std::move(error);
    // The status is already final, so a continuation that attaches another to this task has it run
    // at once instead of growing the list being walked.
    auto continuations = std::move(state_->continuations);
    Task task(state_);
    for (auto& c : continuations) RunContinuation(c, task);
    return true;
}

Task Task::Delay(double seconds, DelayType delayType, PlayerLoopTiming timing, CancellationToken token) {
    TaskCompletionSource source;
    Task task = source.GetTask();
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return task;
    }
    const int64_t madeInFrame = Time::frameCount();
    const double realStart = Time::realtimeSinceStartup();
    double elapsed = 0.0;
    Runtime::Current().Loop().Add(timing, [=]() mutable {
        if (token.IsCancellationRequested()) {
            source.TrySetCanceled();
            return false;
        }
        if (Time::frameCount() == madeInFrame) return true;
        if (delayType == DelayType::Realtime) {
            elapsed = Time::realtimeSinceStartup() - realStart;
        } else {
            // With steps of 1/60 s, a 0.05 s delay made in frame 10 counts frames 11 to 13 and
            // settles in 13.
            elapsed += DeltaOf(delayType);
        }
        // The same tolerance as routine waits: float steps must not slip a frame.
        if (elapsed + 1e-6 >= seconds) {
            source.TrySetResult();
            return false;
        }
        return true;
    });
    return task;
}

Task Task::Yield(PlayerLoopTiming timing) {
    TaskCompletionSource source;
    Task task = source.GetTask();
    const int64_t madeInFrame = Time::frameCount();
    Runtime::Current().Loop().Add(timing, [=]() mutable {
        if (Time::frameCount() == madeInFrame) return true;
        source.TrySetResult();
        return false;
    });
    return task;
}

}  // namespace engine
