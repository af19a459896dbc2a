#pragma once
// Punch sounds and a haptic on the step events of a character's fight clips.
#include "engine/objects/Behaviour.h"

class FightCharAnimEvent : public engine::Behaviour {
public:
    void Awake() override;
    void OnStepAnimationEvent();
};
