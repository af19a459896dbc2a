/*
 * Registers a handler for the animator's "HideIt" event that deactivates the frame's object, so
 * the next hit can activate it again.
 */
#include "minigames/shared/fightkit/RedFrameEvent.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void RedFrameEvent::Awake() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->AddEventHandler(*this, "HideIt", [this] { HideIt(); });
}

void RedFrameEvent::HideIt() { gameObject().SetActive(false); }
