/*
 * Switches the toast's object off when its animation raises the end event; the handler first
 * checks that the toast still exists.
 */
#include "flow/toasts/InGameNotification.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"

void InGameNotification::Awake() {
    auto* anim = animator.Get();
    if (!anim) return;
    engine::Ref<InGameNotification> self(this);
    anim->AddEventHandler(*this, "OnCompleteEvent", [self] {
        if (self) self->OnCompleteEvent();
    });
}

void InGameNotification::OnCompleteEvent() { gameObject().SetActive(false); }
