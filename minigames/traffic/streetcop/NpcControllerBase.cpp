/*
 * Shows the driver figure of a parked car and triggers its turn; without the flag or the animator
 * nothing happens.
 */
#include "minigames/traffic/streetcop/NpcControllerBase.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void NpcControllerBase::TurnChar() {
    if (!isContainChar) return;
    auto* driver = carCharAnimator.Get();
    if (!driver) return;
    driver->gameObject().SetActive(true);
    driver->Play("Sitting");
    driver->Play("A_L_Silent");
    driver->SetTrigger("Turn");
}
