#pragma once
// The causes a fail newspaper can name; the fail panel keeps it as FailPanelManager::FailNewsTitle.
#include <cstdint>

enum class FailNewsTitle : int32_t {
    Weapon = 0,
    Alcohol = 1,
    Drug = 2,
    Parking = 3,
    Helicopter = 4,
    Motor = 5,
    Innocent = 6,
    Injury = 7,
    Tank = 8,
    Border = 9,
};
