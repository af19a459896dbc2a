/*
 * Lets a source tell the holders of its tokens to stop. The source and its tokens share one
 * CancellationState, so a flag set by Cancel shows in each copied token at its next check.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct CancellationState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};

class CancellationToken {
public:
    // A token made this way has no state, so it can't be cancelled and answers false to both
    // questions.
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}
    static CancellationToken None() { return {}; }
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }

private:
    std::shared_ptr<CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    void Cancel() {
        if (state_->cancelled) return;
        state_->cancelled = true;
        // The flag is set and the list emptied before the first callback runs, so a nested Cancel
        // returns at once.
        auto callbacks = std::move(state_->callbacks);
        for (auto& cb : callbacks)
            if (cb) cb();
    }
    // Releases registrations; the token keeps answering as it did.
    void Dispose() { state_->callbacks.clear(); }

private:
    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
