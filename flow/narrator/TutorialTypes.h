#pragma once
// The main page's tutorials; the value is the index into the tutorial table.
#include <cstdint>

enum class TutorialTypes : int32_t {
    CrimeBoard = 0,
    Play = 1,
    RoadMap = 2,
    Quests = 3,
    Race = 4,
    Bomb = 5,  // the bus-escape mission list
    Swat = 6,  // the stadium mission list
    Island = 7,
};
