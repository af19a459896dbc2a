#pragma once
// The wanted persons of the poster board, by their index in the board's persisted state.
#include <cstdint>

enum class WantedPersonEnum : int32_t {
    Level_ReadPlate_Ulkucudayi = 0,
    Level_Xray_HapMan = 1,
    LevelStreetCop_Rostavik = 2,
    LevelStreetCop_Bodyguard = 3,
    LevelPullOver_Regularman = 4,
    LevelStreetCop_lsdMan = 5,
    LevelStreetCop_Thief = 6,
    Xray_Gorbleton = 7,
    LevelStreetCop_Vardel = 8,
};
