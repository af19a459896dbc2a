#pragma once
// A completion source behind a task, settled once: Complete, Fail or Cancel, whichever comes first;
// later calls are ignored. AsyncCallbackAwaiter<> has no result, AsyncCallbackAwaiter<T> one of T.
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/tasks/Task.h"

namespace Zelta::Utils {

template <class T = void>
class AsyncCallbackAwaiter;

template <>
class AsyncCallbackAwaiter<void> {
public:
    AsyncCallbackAwaiter() = default;

    engine::Task Task() const { return _completionSource.GetTask(); }
    void Complete() { _completionSource.TrySetResult(); }
    void Fail(std::exception_ptr ex) { _completionSource.TrySetException(std::move(ex)); }
    template <class E>
        requires std::is_base_of_v<std::exception, E>
    void Fail(const E& ex) {
        Fail(std::make_exception_ptr(ex));
    }
    void Cancel() { _completionSource.TrySetCanceled(); }
    bool IsCompleted() const { return Task().IsCompleted(); }

private:
    engine::TaskCompletionSource _completionSource;
};

template <class T>
class AsyncCallbackAwaiter {
public:
    AsyncCallbackAwaiter() : result_(std::make_shared<std::optional<T>>()) {}

    engine::Task Task() const { return _completionSource.GetTask(); }
    // The result of a completed task; the error of a failed one is thrown again; InvalidOperation
    // while pending or after a cancel.
    const T& Result() const {
        engine::Task task = Task();
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
        if (!task.IsCompletedSuccessfully() || !result_->has_value())
            throw engine::InvalidOperation("The awaited task has no result.");
        return **result_;
    }
    void Complete(T result) {
        if (Task().IsCompleted()) return;
        *result_ = std::move(result);
        _completionSource.TrySetResult();
    }
    void Fail(std::exception_ptr ex) { _completionSource.TrySetException(std::move(ex)); }
    template <class E>
        requires std::is_base_of_v<std::exception, E>
    void Fail(const E& ex) {
        Fail(std::make_exception_ptr(ex));
    }
    void Cancel() { _completionSource.TrySetCanceled(); }
    bool IsCompleted() const { return Task().IsCompleted(); }

private:
    engine::TaskCompletionSource _completionSource;
    std::shared_ptr<std::optional<T>> result_;
};

}  // namespace Zelta::Utils
