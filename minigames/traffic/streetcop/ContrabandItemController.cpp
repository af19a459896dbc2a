/*
 * Moves a contraband item between its hiding place and the camera, and controls when it can be
 * found. OnLevelInit records the local pose and parent that OnLevelReset puts back, so a reset
 * relies on an earlier init. In between, the collider is switched on for a search,
 * ChangeObjectToParent sends the item to its new parent, and CloseObject hides it.
 */
#include "minigames/traffic/streetcop/ContrabandItemController.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"

void ContrabandItemController::OnLevelInit() {
    SetOutline(false);
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
    gameObject().SetActive(true);
    startPos = transform().localPosition();
    startRot = transform().localRotation();
    SetContrabandActive(false);
    currentParent = transform().parent();
}

void ContrabandItemController::OnLevelReset() {
    SetOutline(false);
    // Killed first, since a flight still running would write over the restored pose.
    engine::Tweens::Kill(transform());
    // The parent comes before the pose, because startPos and startRot are local to it.
    transform().SetParent(currentParent.Get(), true);
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(startRot);
}

std::string ContrabandItemController::GetName() const { return Localizator::Localize(itemLocalId, ""); }

void ContrabandItemController::SetOutline(bool value) {
    for (const auto& outline : outlines)
        if (auto* o = outline.Get()) o->SetEnabled(value);
}

void ContrabandItemController::SetContrabandActive(bool value) {
    if (auto* c = mCollider.Get()) c->SetEnabled(value);
}

void ContrabandItemController::ChangeObjectToParent(engine::Transform& parent) {
    transform().SetParent(&parent, true);
    // The targets are local to the new parent, so it must be set before the tweens start.
    engine::Tweens::LocalMove(transform(), toCamPos, moveToCamDuration);
    engine::Tweens::LocalRotate(transform(), toCamRot, moveToCamDuration);
}

void ContrabandItemController::CloseObject() {
    gameObject().SetActive(false);
    SetContrabandActive(false);
}
