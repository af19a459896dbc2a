#pragma once
// An awaitable result: the engine task that settles on the main thread, and the value it carries.
// Continue with `task.ContinueWith`; read the value with Result() once it has succeeded.
#include <exception>
#include <memory>
#include <optional>

#include "engine/runtime/Errors.h"
#include "engine/tasks/Task.h"

namespace Zelta::Utils {

template <class T>
struct LoadTask {
    engine::Task task;
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();

    // The value; the task's error is rethrown when it failed. InvalidOperation while it is pending.
    const T& Result() const {
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
        if (!value->has_value()) throw engine::InvalidOperation("The task has not finished.");
        return **value;
    }
};

}  // namespace Zelta::Utils
