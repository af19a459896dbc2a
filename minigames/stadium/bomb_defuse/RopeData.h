#pragma once
// One bomb level: its countdown, how many ropes, slots and sockets it shows, and its ropes.
#include <vector>

#include "minigames/stadium/bomb_defuse/SingleRopeData.h"

namespace BombDefuseLevel {

struct RopeData {
    int defuseTime = 0;  // seconds; 10 or less means the default 40 s
    int ropeCount = 0;
    int startSlotCount = 0;
    int endSlotCount = 0;
    std::vector<SingleRopeData> datas;
};

}  // namespace BombDefuseLevel
