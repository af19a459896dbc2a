/*
 * Forwards the swing animation's impact event to the baton manager; without an animator nothing is
 * registered, and without a manager the hit is dropped.
 */
#include "minigames/shared/fightkit/Baton.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "minigames/shared/fightkit/BatonManager.h"

void Baton::Awake() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->AddEventHandler(*this, "OnHitPoint", [this] { OnHitPoint(); });
}

void Baton::OnHitPoint() {
    if (auto* manager = batonManager.Get()) manager->OnHit();
}
