#pragma once
// The play time of the current level: whole seconds on the device's local clock since the level
// scene finished loading (DataModel.LastLevelTime), truncated. Held to the int range, so a level
// time read before any level loaded (the stored minimum date) cannot overflow.
#include <cstdint>

namespace LevelTime {

int32_t Seconds();

}  // namespace LevelTime
