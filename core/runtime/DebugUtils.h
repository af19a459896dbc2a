#pragma once
// The hang watchdog: names the watched call in the crash-report service before it runs, and reports
// calls that held the main thread long enough to risk an "application not responding" kill.
#include <string>
#include <string_view>
#include <utility>

#include "core/runtime/MethodRef.h"

namespace Zelta::Game::Utils {

class DebugUtils {
public:
    // `prefix` is the caller's class with an underscore ("SoundManager_") or empty. An exception
    // from the action passes through, with the crash key already naming the call.
    template <class F>
    static void MonitorAction(const MethodRef<F>& action, std::string_view prefix) {
        float startTime = FirstProcess(action.BareName(), prefix);
        action.action();
        LastProcess(startTime, action.BareName(), prefix);
    }
    template <class F, class T>
    static void MonitorAction(const MethodRef<F>& action, T param, std::string_view prefix) {
        float startTime = FirstProcess(action.BareName(), prefix);
        action.action(std::move(param));
        LastProcess(startTime, action.BareName(), prefix);
    }
    template <class F, class T1, class T2>
    static void MonitorAction(const MethodRef<F>& action, T1 param1, T2 param2, std::string_view prefix) {
        float startTime = FirstProcess(action.BareName(), prefix);
        action.action(std::move(param1), std::move(param2));
        LastProcess(startTime, action.BareName(), prefix);
    }

private:
    // Records the call and returns the real-time clock in single precision.
    static float FirstProcess(std::string_view methodName, std::string_view prefix);
    static void LastProcess(float startTime, std::string_view methodName, std::string_view prefix);
};

}  // namespace Zelta::Game::Utils
