/*
 * Turns the time since the saved level start into a whole number of seconds.
 */
#include "flow/levels/LevelTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/DateTime.h"
#include "persistence/DataModel.h"

namespace LevelTime {

int32_t Seconds() {
    const double seconds = (engine::DateTime::Now() - ZeltaSDK::DataModel::LastLevelTime().Value()).TotalSeconds();
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, because converting an out-of-range double to int32_t is undefined.
    // 59.9 gives 59.
    return static_cast<int32_t>(std::trunc(std::clamp(seconds, lo, hi)));
}

}  // namespace LevelTime
