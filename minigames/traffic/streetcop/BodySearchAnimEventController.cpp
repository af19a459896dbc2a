/*
 * Hooks the search animation's event on this object's animator at Awake, and answers each one with
 * a random body-search sound and a light vibration; without an animator nothing is hooked up.
 */
#include "minigames/traffic/streetcop/BodySearchAnimEventController.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"

void BodySearchAnimEventController::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->AddEventHandler(*this, "AnimEvent_OnSearchBody", [this] { AnimEvent_OnSearchBody(); });
}

void BodySearchAnimEventController::AnimEvent_OnSearchBody() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::BodySearch);
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
}
