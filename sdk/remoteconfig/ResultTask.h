#pragma once
// An engine task that carries a value once it has succeeded: what the vendor's asynchronous calls
// return. The value is set before the task settles, so a continuation can read it.
#include <memory>
#include <optional>
#include <utility>

#include "engine/tasks/Task.h"

namespace sdk::remoteconfig {

template <class T>
class ResultTask {
public:
    // The side that finishes the task.
    class Source {
    public:
        Source() : value_(std::make_shared<std::optional<T>>()) {}
        ResultTask GetTask() const { return ResultTask(completion_.GetTask(), value_); }
        bool TrySetResult(T value) {
            if (completion_.GetTask().IsCompleted()) return false;
            *value_ = std::move(value);
            return completion_.TrySetResult();
        }
        bool TrySetCanceled() { return completion_.TrySetCanceled(); }
        bool TrySetException(std::exception_ptr error) { return completion_.TrySetException(std::move(error)); }

    private:
        engine::TaskCompletionSource completion_;
        std::shared_ptr<std::optional<T>> value_;
    };

    ResultTask() = default;

    const engine::Task& Task() const { return task_; }
    // The value of a task that succeeded; empty otherwise.
    const std::optional<T>& Result() const {
        static const std::optional<T> none;
        return value_ ? *value_ : none;
    }
    // The value alone, for a continuation of this task to read: a continuation that kept the whole
    // task would keep the task's own state alive through itself while it is pending.
    std::shared_ptr<const std::optional<T>> ResultHandle() const {
        return value_ ? value_ : std::make_shared<const std::optional<T>>();
    }

private:
    ResultTask(engine::Task task, std::shared_ptr<std::optional<T>> value) : task_(std::move(task)), value_(std::move(value)) {}

    engine::Task task_;
    std::shared_ptr<std::optional<T>> value_;
};

}  // namespace sdk::remoteconfig
