#pragma once
// On an animator state: when the state is left, the trigger "Hit" is cleared, so a hit that
// landed during the reaction does not replay it. Controllers name it "TriggerResetter".
#include "engine/anim/StateMachineBehaviour.h"

class TriggerResetter : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "TriggerResetter";

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    // Makes the name known to controllers; safe to call more than once.
    static void Register();
};
