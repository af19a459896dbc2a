/*
 * Turns mouse input into the motion of the police car. Update reads the button each frame and
 * stores the results, a target for the steered part in objectNextPos and a ramped moveSpeed;
 * FixedUpdate then applies both in physics steps and leans the visible model as it turns. The
 * chase zone steps in through ForceSetSpeed, SetIsChasing and ChaseEnded, the last of which shuts
 * off input and starts the braking. Reseting has to run before a drive, since it picks the model
 * that the wheel animation and the tilt work on.
 */
#include "minigames/chase/rush/PlayerCarController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/rush/RushGameManager.h"
#include "persistence/DataModel.h"

namespace RushLevel2 {

namespace {
engine::Animator* ModelAnimator(const engine::Transform* model) {
    if (!model || model->childCount() == 0) return nullptr;
    return model->GetChild(0)->GetComponent<engine::Animator>();
}
}  // namespace

// Finished still counts as drivable, because FixedUpdate must keep running after a catch to brake
// the car. Failed stops it on the spot, and so does a missing manager.
bool PlayerCarController::CanDrive() const {
    const RushGameManager* manager = gameManager.Get();
    return manager && !manager->IsThatState(RushLevelEnum::Wait) && !manager->IsThatState(RushLevelEnum::Failed);
}

float PlayerCarController::MaxSpeed() const {
    const RushGameManager* manager = gameManager.Get();
    return manager ? manager->maxSpeed : 0.0f;
}

void PlayerCarController::Reseting() {
    engine::VirtualCamera* camera = cam.Get();
    // The camera pose is recorded once, on the first reset that finds a camera. Recording it again
    // later would take the pose left by the last play as the start.
    if (!camRecorded && camera) {
        camStartPos = camera->transform().position();
        camStartRot = camera->transform().rotation();
        camRecorded = true;
    }
    int selected = ZeltaSDK::DataModel::SelectedCar().Value();
    if (selected < 0 || selected >= static_cast<int>(cars.size())) {
        engine::Debug::LogWarning("Car rush: no police model for the selected car; the first is shown", this);
        selected = 0;
    }
    // Cleared first, so an empty list or a null entry leaves no model selected; the animation and
    // tilt code then does nothing.
    selectedCarTransform = {};
    for (size_t i = 0; i < cars.size(); ++i) {
        engine::GameObject* model = cars[i].Get();
        if (!model) continue;
        model->SetActive(static_cast<int>(i) == selected);
        if (static_cast<int>(i) == selected) selectedCarTransform = engine::Ref<engine::Transform>(&model->transform());
    }
    moveSpeed = 0.0f;
    accelerationTimer = 0.0f;
    isChasing = false;
    wheelAnimate = false;
    isInputDown = false;
    chaseEnded = false;
    isUnTilt = true;
    // The animator stays off until the recorded poses below are back in place.
    if (auto* animator = carAnimator.Get()) animator->SetEnabled(false);
    if (camera) {
        camera->SetEnabled(false);
        camera->transform().SetPosition(camStartPos);
        camera->transform().SetRotation(camStartRot);
        camera->SetEnabled(true);
        if (selected < static_cast<int>(camFollowTargets.size())) {
            camera->Follow = camFollowTargets[selected];
            camera->LookAt = camFollowTargets[selected];
        }
    }
    engine::Transform& root = transform();
    // Each level of the hierarchy needs its own entry in resetTrans, and a short list leaves the
    // deeper levels as they are. The root takes only the position; its rot is not applied.
    if (resetTrans.size() > 0) root.SetLocalPosition(resetTrans[0].pos);
    if (resetTrans.size() > 1 && root.childCount() > 0) {
        engine::Transform* child = root.GetChild(0);
        child->SetLocalPosition(resetTrans[1].pos);
        child->SetLocalEulerAngles(resetTrans[1].rot);
        if (resetTrans.size() > 2 && child->childCount() > 0) {
            child->GetChild(0)->SetLocalPosition(resetTrans[2].pos);
            child->GetChild(0)->SetLocalEulerAngles(resetTrans[2].rot);
        }
    }
    if (auto* animator = carAnimator.Get()) animator->SetEnabled(true);
    if (auto* animator = ModelAnimator(selectedCarTransform.Get())) animator->CrossFade("Idle", 0.1f);
}

void PlayerCarController::Update() {
    if (!CanDrive() || chaseEnded) return;
    if (engine::Input::GetMouseButtonDown(0)) OnMouseInputDown();
    // A drag counts only after a press seen here. A button already held when driving becomes
    // possible has no fresh objectStartPos or inputStartPos to measure from.
    if (engine::Input::GetMouseButton(0) && isInputDown) OnMouseInputDrag();
    if (engine::Input::GetMouseButtonUp(0))
        OnMouseInputUp();
    else if (isInputDown)
        Acceleration(MaxSpeed());
}

void PlayerCarController::OnMouseInputDown() {
    // The wheel animation starts on the first press after a reset; later presses only restart the
    // ramp and the drag origin.
    if (!wheelAnimate) {
        wheelAnimate = true;
        if (auto* animator = ModelAnimator(selectedCarTransform.Get())) animator->CrossFade("WheelAnimation", 0.1f);
    }
    accelerationTimer = 0.0f;
    if (const engine::Transform* steered = objectToDrag.Get()) objectStartPos = steered->localPosition();
    inputStartPos = engine::Input::mousePosition();
    isInputDown = true;
}

void PlayerCarController::OnMouseInputDrag() {
    const engine::Transform* steered = objectToDrag.Get();
    if (!steered) return;
    const float divider = interpolationDivider != 0.0f ? interpolationDivider : 1.0f;
    // With the default limits and divider, a press at x 500 dragged to 700 gives (200 - 6) / 100 =
    // 1.94, so a part that started at 0 aims for x 1.94. The target is clamped to the road, while
    // lastX keeps the unclamped value for the tilt.
    const float c = ((engine::Input::mousePosition().x - inputStartPos.x) - (xMax - xMin)) / divider;
    lastX = c;
    const engine::Vector3 current = steered->localPosition();
    objectNextPos = {std::clamp(objectStartPos.x + c, xMin, xMax), current.y, current.z};
}

void PlayerCarController::OnMouseInputUp() {
    isInputDown = false;
    accelerationTimer = 0.0f;
}

void PlayerCarController::Acceleration(float targetSpeed) {
    // A finished ramp leaves the speed alone until the next press or release clears the timer.
    // While chasing, ForceSetSpeed owns the speed.
    if (accelerationTimer >= 1.0f || isChasing) return;
    // Counted per frame with the physics step, as the car has always ramped.
    accelerationTimer += engine::Time::fixedDeltaTime() * accelerationSpeed;
    // Each call closes a growing share of the remaining gap. With a step of 0.02, a rate of 0.5
    // and a target of 30, the first calls from rest give 0.3 and then 0.894; once the timer
    // reaches 1 the speed equals the target.
    moveSpeed += (targetSpeed - moveSpeed) * std::clamp(accelerationTimer, 0.0f, 1.0f);
}

void PlayerCarController::ForceSetSpeed() {
    const RushGameManager* manager = gameManager.Get();
    if (!manager) return;
    // Eases towards the fleeing car's speed rather than jumping: a step of 0.02 closes a fifth of
    // the gap, so 30 goes to 28 and then 26.4 against an aiSpeed of 20.
    moveSpeed += (manager->aiSpeed - moveSpeed) * std::clamp(engine::Time::fixedDeltaTime() * 10.0f, 0.0f, 1.0f);
}

void PlayerCarController::RadioFeedback() {
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(::RadioFeedback::Positive);
}

void PlayerCarController::FixedUpdate() {
    if (!CanDrive()) return;
    const float step = engine::Time::fixedDeltaTime();
    // At a step of 0.02 this takes off 0.66 each time, so a car caught at speed 20 stands still
    // after 31 steps. The lower clamp keeps it from rolling backwards.
    if (chaseEnded) moveSpeed = std::clamp(moveSpeed - kBrake * step, 0.0f, MaxSpeed());
    if (ChaseLevel::InCheerWindow(transform().localPosition().z, kCheerEvery, 0.0f, 1.0f)) RadioFeedback();
    FixedUpdateObjectTransform();
    transform().SetLocalPosition(transform().localPosition() + engine::Vector3::forward * (moveSpeed * step));
}

void PlayerCarController::FixedUpdateObjectTransform() {
    engine::Transform* steered = objectToDrag.Get();
    if (!steered) return;
    const float step = engine::Time::fixedDeltaTime();
    if (isInputDown) {
        const float t = std::clamp(interpolationSpeed * step, 0.0f, 1.0f);
        steered->SetLocalPosition(engine::Vector3::Lerp(steered->localPosition(), objectNextPos, t));
        // Runs after the move, so the turn is measured from the distance still left to the target.
        SetObjectRotation();
    } else {
        steered->SetLocalRotation(
            engine::Quaternion::Slerp(steered->localRotation(), engine::Quaternion::identity, returnNormalTime * step));
    }
}

void PlayerCarController::SetObjectRotation() {
    engine::Transform* steered = objectToDrag.Get();
    if (!steered) return;
    // In the parent's frame the parent's forward is +z.
    const engine::Vector3 ahead = engine::Vector3::forward;
    // The gap still to cover plus a point ahead. With 1 unit left to the right, d is (1, 0, 1.5);
    // a t of 0.2 then gives a facing of (0.2, 0, 1.1), about 10 degrees of turn.
    const engine::Vector3 d = (objectNextPos + ahead * turnForwardAmount) - steered->localPosition();
    const float t = std::clamp(rotationInterpolationAmount * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 facing = ahead + (d - ahead) * t;
    // A zero vector has no direction to look along, so the old rotation is kept.
    if (facing.sqrMagnitude() > 1e-8f) steered->SetLocalRotation(engine::Quaternion::LookRotation(facing));
    // With turnForwardAmount at 1.5 the forward part alone contributes 0.5, so the model leans
    // once more than about 0.87 units remain sideways.
    if (engine::Vector3::Distance(ahead, d) > 1.0f)
        TiltCar();
    else
        UnTiltCar();
}

void PlayerCarController::TiltCar() {
    engine::Transform* model = selectedCarTransform.Get();
    if (!model) return;
    isUnTilt = false;
    const float top = MaxSpeed();
    // The pitch grows with speed: 15 of 30 gives -2.5 degrees. A top speed of 0 gives no pitch
    // instead of a division by zero.
    const float pitch = kTiltPitch * std::clamp(top > 0.0f ? moveSpeed / top : 0.0f, 0.0f, 1.0f);
    // -80..80 maps to 2..-2, unclamped.
    const float r = 2.0f + (lastX + 80.0f) / 160.0f * -4.0f;
    // A lastX of 1.94 gives an r of about -0.05 and a roll near -2.9 degrees. The model covers
    // only a fraction of the way per call, so the lean builds up over several steps.
    const engine::Vector3 target{pitch, model->localEulerAngles().y, kTiltRoll * r};
    model->SetLocalRotation(
        engine::Quaternion::Slerp(model->localRotation(), engine::Quaternion::Euler(target), kTiltFraction));
}

void PlayerCarController::UnTiltCar() {
    // SetObjectRotation calls this on every step of a small turn; the flag lets the tweens start
    // once per lean.
    if (isUnTilt) return;
    isUnTilt = true;
    engine::Transform* model = selectedCarTransform.Get();
    if (!model) return;
    const engine::Vector3 e = model->localEulerAngles();
    // Swings past upright to the other side first, so a roll of 12 goes to -5 and then settles at
    // 0.
    const engine::Vector3 swing{e.x, e.y, e.z >= 0.0f ? -5.0f : 5.0f};
    engine::Ref<engine::Transform> ref(model);
    engine::Tweens::LocalRotate(*model, swing, kUntiltSeconds)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([ref, e] {
            // The second tween starts only after the first has ended, so the model is looked up
            // again through the reference in case it is gone by then.
            if (engine::Transform* m = ref.Get())
                engine::Tweens::LocalRotate(*m, engine::Vector3{e.x, e.y, 0.0f}, kUntiltSeconds).SetEase(engine::Ease::InCirc);
        });
}

void PlayerCarController::ChaseEnded() {
    accelerationTimer = 0.0f;
    // Update stops reading input once chaseEnded is set and would miss the release, so the held
    // state has to be dropped here.
    isInputDown = false;
    chaseEnded = true;
}

}  // namespace RushLevel2
