#pragma once
// The side of the board a car leaves by.
#include <cstdint>

namespace BusEscape {

enum class BorderEnum : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

inline constexpr const char* kCarTag = "Puzzle/Car";
inline constexpr const char* kBorderLeftTag = "BusEscape/Border/Left";
inline constexpr const char* kBorderRightTag = "BusEscape/Border/Right";
inline constexpr const char* kBorderUpTag = "BusEscape/Border/Up";
inline constexpr const char* kBorderDownTag = "BusEscape/Border/Down";

}  // namespace BusEscape
