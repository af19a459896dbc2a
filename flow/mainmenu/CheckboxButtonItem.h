#pragma once
// An on/off switch of the settings screen. Every state it takes, also the one it is opened with, is
// played on both animators' "state" and reported through onCheck.
#include "engine/anim/Animator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

class CheckboxButtonItem : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _maskAnimator;
    engine::Event<bool> onCheck;

    void Init(bool state);
    void SetState();
    void OnCheckButtonClick();

    bool CheckState() const { return _checkState; }

private:
    bool _checkState = false;
};
