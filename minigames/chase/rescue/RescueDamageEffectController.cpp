/*
 * Shows the red flash and the next screen crack at each hit. The flash restarts from its first
 * frame, while crackCounter walks through crackObjects and wraps round, so the cracks add up until
 * a reset hides them.
 */
#include "minigames/chase/rescue/RescueDamageEffectController.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

void RescueDamageEffectController::InitDamageEffects() {
    radAnimID = engine::Animator::StringToHash(kRadState);
    // An overlay assigned beforehand is kept; only an empty reference falls back to the animator's
    // object.
    if (!radObject)
        if (engine::Animator* flash = radAnimator.Get()) radObject = engine::Ref<engine::GameObject>(&flash->gameObject());
}

void RescueDamageEffectController::ResetDamageEffects() {
    crackCounter = 0;
    for (const auto& crack : crackObjects)
        if (engine::GameObject* c = crack.Get()) c->SetActive(false);
    if (engine::Animator* flash = radAnimator.Get()) flash->gameObject().SetActive(false);
}

void RescueDamageEffectController::OnDamaged() {
    if (!radObject) InitDamageEffects();
    if (engine::GameObject* flash = radObject.Get()) flash->SetActive(true);
    // Time 0 restarts the fade even when an earlier one is still running.
    if (engine::Animator* flash = radAnimator.Get()) flash->Play(radAnimID, 0, 0.0f);
    if (crackObjects.empty()) {
        engine::Debug::LogWarning("RescueDamageEffectController: no crack overlays to show.", this);
        return;
    }
    if (crackCounter < 0 || crackCounter >= static_cast<int32_t>(crackObjects.size())) crackCounter = 0;
    if (engine::GameObject* crack = crackObjects[static_cast<size_t>(crackCounter)].Get()) {
        // Off and on again: its appearance restarts.
        crack->SetActive(false);
        crack->SetActive(true);
    }
    // With four cracks the counter runs 0, 1, 2, 3 and then 0 again.
    crackCounter = (crackCounter + 1) % static_cast<int32_t>(crackObjects.size());
}
