#include "core/runtime/BubbleWrap.h"

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

void BubbleWrap::Execute(std::function<void()> action) {
    try {
        action();
    } catch (...) {
        // We keep no stack traces, so the type and message are the whole text form.
        engine::Debug::LogError("<color=red>BUBBLE WRAPPED:</color> " + engine::DescribeCurrentException());
    }
}
