#pragma once
#include <cstdint>

namespace MotoLevel {

// Stored and compared as integers.
enum class MotoState : int32_t { Wait = 0, Play = 1, Win = 2, Fail = 3 };

}  // namespace MotoLevel
