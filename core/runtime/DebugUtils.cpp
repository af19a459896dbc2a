/*
 * Times a watched call from both sides. FirstProcess returns the start time, which the caller must
 * hand back to LastProcess with the same name and prefix, and LastProcess logs only the slow
 * calls.
 */
#include "core/runtime/DebugUtils.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Zelta::Game::Utils {

namespace {
std::string CallName(std::string_view methodName, std::string_view prefix) {
    std::string name(prefix);
    name.append(methodName);
    return name;
}
}  // namespace

float DebugUtils::FirstProcess(std::string_view methodName, std::string_view prefix) {
    engine::CrashReport::SetCustomKey("Last Called Function", CallName(methodName, prefix));
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

void DebugUtils::LastProcess(float startTime, std::string_view methodName, std::string_view prefix) {
    // Single precision as the clock is read, then rounded half to even.
    const float elapsedMs = (static_cast<float>(engine::Time::realtimeSinceStartup()) - startTime) * 1000.0f;
    const double duration = std::nearbyint(static_cast<double>(elapsedMs));
    // Tested after rounding: 3500.4 ms becomes 3500 and stays silent, 3501 to 5000 reads "has",
    // and 5001 upwards reads "caused".
    if (duration <= 3500.0) return;
    const char* verdict = duration <= 5000.0 ? "has" : "caused";
    engine::CrashReport::Log(
        fmt::format("'{}' {} potential ANR. Duration: {} ms.", CallName(methodName, prefix), verdict, static_cast<int64_t>(duration)));
}

}  // namespace Zelta::Game::Utils
