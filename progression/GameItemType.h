#pragma once
// The countable game items, by their index in the stock (OwnedGameItems).
#include <cstdint>

enum class GameItemType : int32_t {
    Moto = 0,
    Heli = 1,
    Tazer = 2,
    Dog = 3,
    Pepper = 4,
    Detector = 5,
    Spike = 6,
    Tow = 7,
    CarPlate = 8,
};
