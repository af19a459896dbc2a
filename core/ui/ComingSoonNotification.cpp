/*
 * Finds the animator and hashes the trigger name once at wake-up, so a notification only has to
 * set the trigger.
 */
#include "core/ui/ComingSoonNotification.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace ZeltaSDK::UI {

void ComingSoonNotification::Awake() {
    animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    openHash = engine::Animator::StringToHash(kOpen);
}

// Relies on Awake for the reference and the hash.
void ComingSoonNotification::SendNotification() {
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(openHash);
    else
        engine::Debug::LogWarning("ComingSoonNotification: no animator on the object.", this);
}

}  // namespace ZeltaSDK::UI
