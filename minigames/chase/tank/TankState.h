#pragma once
#include <cstdint>

namespace TankLevel {

// Stored and compared as integers; None is the playing state.
enum class TankState : int32_t { None = 0, Win = 1, Fail = 2 };

}  // namespace TankLevel
