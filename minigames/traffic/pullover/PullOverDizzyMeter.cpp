/*
 * Drives the breath analyser's model, animator and result text through one test. OpenDizzyMeter
 * grows it at its rest pose, the two movement calls take it to a given point and back, and
 * PlayAnimation then OpenStaticAnimation show the result. The rest pose in
 * dizzyMeterPositionRotation is shared by the opening and the return.
 */
#include "minigames/traffic/pullover/PullOverDizzyMeter.h"

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldText.h"

void PullOverDizzyMeter::ResetDizzyMeter() {
    if (dizzyMeter) dizzyMeter->SetActive(false);
    if (dizzMeterText) dizzMeterText->gameObject().SetActive(false);
}

void PullOverDizzyMeter::SetActiveness(bool state) {
    if (dizzyMeter) dizzyMeter->SetActive(state);
}

void PullOverDizzyMeter::OpenDizzyMeter() {
    if (!dizzyMeter) return;
    dizzyMeter->SetActive(false);
    if (dizzMeterText) dizzMeterText->SetText("");
    if (engine::Transform* t = dizzyMeterTransform.Get()) {
        // The target size is read before the scale is zeroed; read afterwards, it would be zero if
        // both references lead to the same transform.
        const engine::Vector3 own = dizzyMeter->transform().localScale();
        t->SetLocalScale(engine::Vector3::zero);
        engine::Tweens::Scale(*t, own, 0.5f).SetEase(engine::Ease::OutBounce);
    }
    dizzyMeter->SetActive(true);
    if (dizzyMeterAnimator) dizzyMeterAnimator->Play("Idle");
    dizzyMeterPositionRotation.ApplyLocal(dizzyMeter->transform());
}

void PullOverDizzyMeter::MovementAnimaiton(engine::Vector3 movement, engine::Vector3 rotation, std::function<void()> func) {
    if (!dizzyMeter) return;
    engine::Transform& t = dizzyMeter->transform();
    // The target is in world space. Move and turn both last 0.5 s, and only the move carries the
    // callback, so func runs once.
    engine::Tweens::Move(t, movement, 0.5f).OnComplete([func] {
        if (func) func();
    });
    engine::Tweens::Rotate(t, rotation, 0.5f);
}

void PullOverDizzyMeter::LocalMovementAnimaiton(std::function<void()> onStart, std::function<void()> onComplete) {
    if (!dizzyMeter) return;
    engine::Transform& t = dizzyMeter->transform();
    // The 3 s delay lets this be called together with MovementAnimaiton: out from 0 to 0.5 s, back
    // from 3.0 to 3.5 s. onStart hangs on the move and onComplete on the turn.
    engine::Tweens::LocalMove(t, dizzyMeterPositionRotation.position, 0.5f).SetDelay(3.0f).OnStart([onStart] {
        if (onStart) onStart();
    });
    engine::Tweens::LocalRotate(t, dizzyMeterPositionRotation.rotation, 0.5f).SetDelay(3.0f).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void PullOverDizzyMeter::PlayAnimation(bool toRed) {
    if (dizzMeterText) {
        dizzMeterText->gameObject().SetActive(true);
        dizzMeterText->SetText(Localizator::Localize(toRed ? kTextDrunk : kTextSober, ""));
    }
    if (dizzyMeterAnimator) dizzyMeterAnimator->Play(toRed ? "ToRed" : "ToGreen");
}

void PullOverDizzyMeter::OpenStaticAnimation(bool toRed) {
    if (dizzyMeterAnimator) dizzyMeterAnimator->Play(toRed ? "Red" : "Green");
}

std::string PullOverDizzyMeter::ResultText() const {
    return dizzMeterText && dizzMeterText->gameObject().activeInHierarchy() ? dizzMeterText->text() : std::string();
}
