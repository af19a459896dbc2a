#pragma once
// Relays numbered animation events ("OnStepAnimationEvent" with a step number) to editor-bound action
// lists, one list per step.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

class AnimationEventHandler : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Event<>> OnStep;

    // Runs list `value`; a step without a list is logged and skipped.
    void OnStepAnimationEvent(int32_t value);

    void Awake() override;
};
