#pragma once
// An animator-state behaviour: when its state exits, the animator's object is deactivated.
#include "engine/anim/StateMachineBehaviour.h"

class CloseGameObject : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
