#pragma once
// The colour shared by the bus escape's cars and passengers. Null is no colour and is never given to
// a car or a passenger; colour materials are kept in lists indexed by value - 1 (Blue first).
#include <cstdint>

namespace BusEscape {

enum class PuzzleColorType : int32_t { Null = 0, Blue = 1, Red = 2, Green = 3, Yellow = 4, Purple = 5, Turquoise = 6 };

inline constexpr int kColorCount = 6;

// Lower-case name for the console ("red"); "none" for Null and values outside the enumeration.
const char* ColorName(PuzzleColorType color);

}  // namespace BusEscape
