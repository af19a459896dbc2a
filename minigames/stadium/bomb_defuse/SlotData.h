#pragma once
// On each start slot: the id the level records name it by.
#include "engine/objects/Behaviour.h"

namespace BombDefuseLevel {

class SlotData : public engine::Behaviour {
public:
    int slotID = 0;
};

}  // namespace BombDefuseLevel
