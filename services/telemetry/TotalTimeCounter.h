#pragma once
// Counts whole minutes of play across runs (the persisted TotalTimeCounter) and reports the total as
// the user property "active_playtime". A partial minute at quit is not carried over.
#include "engine/objects/Behaviour.h"

class TotalTimeCounter : public engine::Behaviour {
public:
    float secCounter = 0.0f;  // seconds of frame time since the last counted minute

    void Update() override;
};
