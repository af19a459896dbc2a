#pragma once
// The in-level tool buttons that cost gold (or, without the gold, a rewarded video). A button's price
// is looked up by its name in lower case ("tow_car").
#include <cstdint>
#include <string>

enum class LevelRVButtonGoldChangeValue : int32_t {
    CATCH_MOTO_N_CAR = 0,
    ARREST_TAZER = 1,
    ARREST_PEPPER_SPRAY = 2,
    TALK_VIP = 3,
    PULL_OVER_SPIKE = 4,
    SEARCH_TOOL_DETECTOR = 5,
    READ_PLATE_RAM_CAR = 6,
    TOW_CAR = 7,
    STREET_PATROL_VIP_TALK = 8,
    STREET_PATROL_TAZER = 9,
    DOG_SEARCH = 10,
};

// The enumerator's name in lower case; a value outside the list reads as its number.
std::string LevelRVButtonGoldChangeValueKey(LevelRVButtonGoldChangeValue value);
