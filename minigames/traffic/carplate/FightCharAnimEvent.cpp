/*
 * Listens for the step event of the Animator on the same object and answers with a random punch
 * sound and a medium vibration. Without an Animator nothing is subscribed.
 */
#include "minigames/traffic/carplate/FightCharAnimEvent.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"

void FightCharAnimEvent::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // Checked in the handler, in case the event fires after this component is gone.
        engine::Ref<FightCharAnimEvent> self(this);
        animator->AddEventHandler(*this, "OnStepAnimationEvent", [self] {
            if (self) self->OnStepAnimationEvent();
        });
    }
}

void FightCharAnimEvent::OnStepAnimationEvent() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::Punches);
    ZeltaSDK::Helper::Vibrate(VibrationType::Medium);
}
