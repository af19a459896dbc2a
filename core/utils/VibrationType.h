#pragma once
// The haptic feedback the game asks for. Click plays like Light; MenuButton plays nothing.
#include <cstdint>

enum class VibrationType : int32_t { Light = 0, Medium = 1, Success = 2, Fail = 3, Click = 4, Hard = 5, MenuButton = 6 };
