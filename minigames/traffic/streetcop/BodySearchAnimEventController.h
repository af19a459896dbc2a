#pragma once
// On the search hands: each stroke of their animation ("AnimEvent_OnSearchBody") sounds and buzzes.
#include "engine/objects/Behaviour.h"

class BodySearchAnimEventController : public engine::Behaviour {
public:
    void Awake() override;
    void AnimEvent_OnSearchBody();
};
