/*
 * Registers a handler for the animator's "Hit" event and passes each one to the counter, doing
 * nothing when either is absent.
 */
#include "minigames/shared/fightkit/MenEvent.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"

void MenEvent::Awake() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->AddEventHandler(*this, "Hit", [this] { Hit(); });
}

void MenEvent::Hit() {
    if (auto* manager = hitManager.Get()) manager->Hit();
}
