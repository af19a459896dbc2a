/*
 * Carries the car through a level: it drives to the stop, plays the driver's reaction and tells
 * the UI manager. The trunk door then follows the camera slider, and OpenedBaggageDoor makes the
 * bags tappable. Each thrown bag comes back through OnBaggageItemCounted, and the last one sends
 * the result to the UI manager. isBaggageChecked closes the check, so the result goes out once per
 * OnLevelInit.
 */
#include "minigames/traffic/carcops/CarCopsCarController.h"

#include "core/pelko/PelkoUtils.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/traffic/carcops/CarCopsBaggageItem.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "minigames/traffic/carcops/CarCopsUIManager.h"

namespace CarCops {

void CarCopsCarController::OnLevelInit() {
    startPoint = MoreUtils::PositionRotationValues(transform(), true);
    if (myCharAnimator) charStartPosRot = MoreUtils::PositionRotationValues(myCharAnimator->transform(), true);
    if (myAnimator) myAnimator->Play("Wheel_Run");
    // The closed pose is a set value that is applied here, unlike startPoint, which is read from
    // the transform.
    if (baggageDoorTr) baggageDoorClosedPosRot.ReSetTransformValues(*baggageDoorTr, true);
    engine::Ref<CarCopsCarController> self(this);
    for (auto& item : baggageItems) {
        if (!item) continue;
        // The bag reports its throw through this reference, so without it no tap would be counted.
        item->carController = self;
        item->OnLevelInit();
    }
    if (handCuffs) handCuffs->SetActive(false);
    baggageItemCounter = 0;
    isBaggageChecked = false;
}

void CarCopsCarController::OnLevelReset() {
    startPoint.ReSetTransformValues(transform(), true);
    if (myCharAnimator) charStartPosRot.ReSetTransformValues(myCharAnimator->transform(), true);
    for (auto& item : baggageItems)
        if (item) item->OnLevelReset();
}

// With no stop point the car counts as arrived at once, so the UI manager still gets its signal.
void CarCopsCarController::MoveToStop() {
    if (!carMovementPoint) {
        OnCarStopped();
        return;
    }
    engine::Ref<CarCopsCarController> self(this);
    StartCoroutine(MoreUtils::PelkoUtils::MoveRotateTo(&transform(), carMovementPoint->position(),
                                                       carMovementPoint->eulerAngles(), movementTime, 0.0f, nullptr, [self] {
                                                           if (self) self->OnCarStopped();
                                                       }));
}

void CarCopsCarController::OnCarStopped() {
    if (myAnimator) myAnimator->Play("Wheel_Idle");
    if (myCharAnimator) {
        myCharAnimator->SetTrigger("Turn");
        myCharAnimator->SetTrigger("Talk_Suprised");
    }
    if (carUIManager) carUIManager->OnCarStopped();
}

// The camera passes 2v - 1, so a slider at 0.75 puts the door halfway, at 0.5.
void CarCopsCarController::SetBaggageDoor(float t) {
    if (!baggageDoorTr) return;
    MoreUtils::PositionRotationValues::Lerp(baggageDoorClosedPosRot, baggageDoorOpenPosRot, t)
        .ReSetTransformValues(*baggageDoorTr, true);
}

void CarCopsCarController::OpenedBaggageDoor() {
    if (isBaggageChecked) return;
    // An empty trunk has no bag whose tap could finish the check, so it ends here, without a
    // warning.
    if (baggageItems.empty()) {
        isBaggageChecked = true;
        if (carUIManager) carUIManager->OnBaggageChecked(false);
        return;
    }
    // This can run again on each release at the trunk; skipping checked bags keeps their colliders
    // and outlines from coming back on.
    for (auto& item : baggageItems)
        if (item && !item->isItemChecked) item->SetTappable(true);
}

void CarCopsCarController::OnBaggageItemCounted() {
    ++baggageItemCounter;
    // With three bags, the first two throws bring the counter to 1 and 2 and stop here; the third
    // reaches 3 and closes the check.
    if (isBaggageChecked || baggageItemCounter < static_cast<int32_t>(baggageItems.size())) return;
    for (auto& item : baggageItems)
        if (item) item->ReturnToStart();
    // Set before the UI manager is told, so a call back into OpenedBaggageDoor from there would
    // return at once.
    isBaggageChecked = true;
    const bool warning = levelController && levelController->GetBaggageWarning();
    if (carUIManager) carUIManager->OnBaggageChecked(warning);
}

void CarCopsCarController::PlayArrest() {
    if (!myCharAnimator) return;
    charArrestPosRot.ReSetTransformValues(myCharAnimator->transform(), true);
    myCharAnimator->Play("T-Pose@HandCuffs");
}

}  // namespace CarCops
