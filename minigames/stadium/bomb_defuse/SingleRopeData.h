#pragma once
// One rope of a bomb level: its start slot, its colour, and its plug's and links' start poses.
#include <vector>

#include "core/tolvi/ETransform.h"
#include "minigames/stadium/bomb_defuse/RopeColor.h"

namespace BombDefuseLevel {

struct SingleRopeData {
    int startSlotID = 0;
    RopeColor startColor = RopeColor::Red;
    TolviHelper::ETransform plugEndTransform;
    std::vector<TolviHelper::ETransform> linkPosses;  // by link index; entry 0 is never applied
};

}  // namespace BombDefuseLevel
