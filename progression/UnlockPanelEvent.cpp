/*
 * Restarts the unlock animation each time the popup is enabled and passes the animation's end
 * event on to the item unlocker.
 */
#include "progression/UnlockPanelEvent.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "progression/ItemUnlocker.h"

void UnlockPanelEvent::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // The handler keeps a Ref and tests it first, so an event that finds it empty is dropped.
        engine::Ref<UnlockPanelEvent> self(this);
        animator->AddEventHandler(*this, "OnEventComplete", [self] {
            if (self) self->OnEventComplete();
        });
    }
}

void UnlockPanelEvent::OnEnable() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kUnlockState, 0, 0.0f);
}

void UnlockPanelEvent::OnEventComplete() {
    if (auto* unlocker = itemUnlocker.Get()) unlocker->OnUnlockItemAnimComplete();
}
