#pragma once
// Guarded execution for steps whose failure must not stop the caller (optional start-up steps,
// vendor calls): the error is logged and the caller carries on with whatever state it left.
#include <functional>

class BubbleWrap {
public:
    static void Execute(std::function<void()> action);
};
