/*
 * Turns the slider value into a camera position and a look point, then eases the camera towards
 * both. OnSliderValueChanged only sets these goals; Update moves the transform, and only while
 * isMovementActive is set. MoveToCar raises that flag when the walk-up ends, while OnArrest and
 * OnLevelReset lower it before applying a fixed pose. When the button is released, the slider goes
 * to one of three stations, and the last one opens the bags for tapping.
 */
#include "minigames/traffic/carcops/CarCopsCameraManager.h"

#include <algorithm>

#include "core/pelko/PelkoUtils.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"
#include "minigames/traffic/carcops/CarCopsGameManager.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "minigames/traffic/carcops/CarCopsUIManager.h"
#include "persistence/DataModel.h"

namespace CarCops {

using engine::Vector3;

void CarCopsCameraManager::OnLevelInit() {
    // A negative value means the slider has not been used yet: LookPoint then takes the middle,
    // and Update ignores button releases. It must be set before LookPoint is called below.
    refSliderVal = -1.0f;
    isMovementActive = false;
    startPosRot = MoreUtils::PositionRotationValues(transform(), false);
    newPos = PathPoint(0.5f);
    _look = LookPoint();
    if (idCardPlacerRect) {
        idCardPlacerRect->SetAnchoredPosition({0.0f, 0.0f});
        idCardPlacerRect->SetLocalScale(Vector3::one);
    }
    if (carCopsGameManager) currentLevel = carCopsGameManager->currentLevel;
}

void CarCopsCameraManager::OnLevelReset() {
    isMovementActive = false;
    startPosRot.ReSetTransformValues(transform(), false);
}

// Without a path this returns the camera's own position, so the goal becomes staying where it is.
Vector3 CarCopsCameraManager::PathPoint(float t) const {
    engine::PathCreator* path = pathCreator.Get();
    if (!path || !path->hasPath()) return transform().position();
    return path->path().GetPointAtTime(std::clamp(t, 0.0f, 1.0f), engine::EndOfPathInstruction::Stop);
}

// Two straight segments share the slider's range: v = 0.25 looks halfway from front to middle, v =
// 0.75 halfway from middle to back. An unset point counts as the world origin.
Vector3 CarCopsCameraManager::LookPoint() const {
    const float v = refSliderVal < 0.0f ? 0.5f : refSliderVal;
    auto at = [](const engine::Ref<engine::Transform>& t) { return t ? t->position() : Vector3::zero; };
    if (v <= 0.5f) return Vector3::Lerp(at(frontPoint), at(midPoint), std::clamp(2.0f * v, 0.0f, 1.0f));
    return Vector3::Lerp(at(midPoint), at(backPoint), std::clamp(2.0f * v - 1.0f, 0.0f, 1.0f));
}

void CarCopsCameraManager::OnSliderValueChanged(float v) {
    CarCopsUIManager* ui = copsUIManager.Get();
    // In the first level the hints bring the player to the plate before the trunk.
    if (ui && ZeltaSDK::DataModel::CarCopsLevelData().Value() == 0 && ui->tutorialCounter <= 1 && v > 0.5f) {
        v = 0.5f;
        // Writes the capped value back so the slider shows 0.5, without calling this handler
        // again.
        ui->SetSliderWithoutNotify(v);
    }
    refSliderVal = v;
    newPos = PathPoint(v);
    _look = LookPoint();
    if (lookTarget) lookTarget->SetPosition(_look);
    if (v >= 0.5f) {
        // Runs from 0 at the driver to 1 at the trunk: v = 0.8 gives 0.6, which scales the card to
        // 1 - 0.15 * 0.6 = 0.91.
        const float o = std::clamp(2.0f * v - 1.0f, 0.0f, 1.0f);
        if (idCardPlacerRect) {
            idCardPlacerRect->SetAnchoredPosition(engine::Vector2::Lerp({0.0f, 0.0f}, idCardBackPos, o));
            const float s = 1.0f + (0.85f - 1.0f) * o;
            idCardPlacerRect->SetLocalScale({s, s, 1.0f});
        }
        if (currentLevel && currentLevel->levelCar) currentLevel->levelCar->SetBaggageDoor(2.0f * v - 1.0f);
    }
    if (ui) ui->SetTalkBubble(false);
}

void CarCopsCameraManager::Update() {
    if (isMovementActive) {
        const float dt = engine::Time::deltaTime();
        // Each frame covers a share of the distance left: 4 * 1/60, about 7 percent, at 60 frames
        // a second. The clamp stops a long frame from overshooting.
        transform().SetPosition(Vector3::Lerp(transform().position(), newPos, std::clamp(travelMult * dt, 0.0f, 1.0f)));
        const Vector3 dir = (_look - transform().position()).normalized();
        // A zero direction gives no heading to turn to, so the rotation is kept.
        if (dir != Vector3::zero)
            transform().SetRotation(
                engine::Quaternion::Slerp(transform().rotation(), engine::Quaternion::LookRotation(dir), travelMult * dt));
    }
    if (refSliderVal >= 0.0f && engine::Input::GetMouseButtonUp(0)) {
        const float target = SnapTarget(refSliderVal);
        if (copsUIManager) copsUIManager->SetSliderValue(target);
        // The exact comparison holds because SnapTarget returns the literal 1. Later releases at
        // the trunk call this again, which the car controller allows for.
        if (target == 1.0f && currentLevel && currentLevel->levelCar) currentLevel->levelCar->OpenedBaggageDoor();
    }
}

float CarCopsCameraManager::SnapTarget(float v) {
    if (v < kLowSnap) return 0.0f;
    if (v <= kHighSnap) return 0.5f;
    return 1.0f;
}

// The flag goes up only after the move has ended, as Update would otherwise pull the same
// transform towards newPos.
void CarCopsCameraManager::MoveToCar() {
    if (!camMovePos) {
        isMovementActive = true;
        return;
    }
    engine::Ref<CarCopsCameraManager> self(this);
    StartCoroutine(MoreUtils::PelkoUtils::MoveRotateTo(&transform(), camMovePos->position(), camMovePos->eulerAngles(), 1.0f,
                                                       0.0f, nullptr, [self] {
                                                           if (self) self->isMovementActive = true;
                                                       }));
}

void CarCopsCameraManager::OnArrest() {
    isMovementActive = false;
    camArrestPosRot.ReSetTransformValues(transform(), false);
}

}  // namespace CarCops
