#pragma once
// The wanted-poster board. For now what the levels report; the board itself comes with the
// progression features.
#include "engine/objects/Behaviour.h"
#include "progression/WantedPersonEnum.h"

class WantedPosterSystem : public engine::Behaviour {
public:
    // Marks a still-wanted person captured and shows the poster badge.
    void SetWantedArrested(WantedPersonEnum wantedPerson);
};
