/*
 * Passes the ray animation's end event on to the cabin's manager; the handler tests its Ref first,
 * since the animator may fire after this behaviour is gone.
 */
#include "minigames/checkpoint/XrayKabinRayEvent.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"

void XrayKabinRayEvent::Awake() {
    engine::Ref<XrayKabinRayEvent> self(this);
    if (auto* animator = GetComponent<engine::Animator>())
        animator->AddEventHandler(*this, "OnRayComplete", [self] {
            if (self) self->OnRayComplete();
        });
}

void XrayKabinRayEvent::OnRayComplete() {
    if (auto* manager = menManager.Get()) manager->OnRayComplete();
}
