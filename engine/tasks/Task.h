#pragma once
// A small task: a completion source settled once (succeeded, cancelled or faulted), continuations run
// on the main thread when it settles, or at once when attached to a settled task. Delays are loop
// items advanced at a chosen frame stage, counting a chosen clock.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/PlayerLoop.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

class Task;

struct TaskState {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<std::function<void(const Task&)>> continuations;
};

class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

    TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }

    // Runs `continuation` when the task settles (at once if it has). An exception it throws is logged.
    void ContinueWith(std::function<void(const Task&)> continuation) const;

    static Task CompletedTask() { return {}; }
    // Completes once `seconds` have been counted on the `delayType` clock, advanced at `timing`; the
    // frame the delay is made in does not count. A cancellation is noticed at the next check.
    static Task Delay(double seconds, DelayType delayType = DelayType::DeltaTime,
                      PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
    // Completes after one pass of the stage, from the next frame's pass on.
    static Task Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update);

private:
    friend class TaskCompletionSource;
    std::shared_ptr<TaskState> state_;
};

class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<TaskState>()) {}
    Task GetTask() const { return Task(state_); }
    bool TrySetResult() { return Settle(TaskStatus::Succeeded, nullptr); }
    bool TrySetCanceled() { return Settle(TaskStatus::Canceled, nullptr); }
    bool TrySetException(std::exception_ptr error) { return Settle(TaskStatus::Faulted, std::move(error)); }

private:
    bool Settle(TaskStatus status, std::exception_ptr error);
    std::shared_ptr<TaskState> state_;
};

}  // namespace engine
