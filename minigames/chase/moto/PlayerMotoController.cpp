/*
 * Steers, paces and resets a motorcycle that chases another transform. Update turns pointer
 * presses into a target x and, when far enough behind, a rising speed; FixedUpdate then moves the
 * steered object towards that target, leans it and advances this transform along local z. The two
 * halves meet in shared fields: objectNextPos and isInputDown pass from input to the fixed step,
 * while the squared distance measured there decides whether a later drag may accelerate. Reseting
 * prepares a round by picking the rider, restoring the poses and setting the starting speed. Both
 * loops do nothing outside the Play state.
 */
#include "minigames/chase/moto/PlayerMotoController.h"

#include <algorithm>

#include "core/tolvi/RagdollController.h"
#include "engine/anim/Rig.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/moto/MotoLevelManager.h"
#include "persistence/DataModel.h"

namespace MotoLevel {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Writes one weight to the components and also to each constraint's position, rotation and hint
// weights, so all of them change together. Empty references are skipped.
void RigGroup::SetRigDatas(int weight) {
    const auto w = static_cast<float>(weight);
    for (const auto& ref : rig)
        if (engine::Rig* r = ref.Get()) r->SetWeight(w);
    for (const auto& ref : ik) {
        engine::TwoBoneIKConstraint* c = ref.Get();
        if (!c) continue;
        c->SetWeight(w);
        c->data().targetPositionWeight = w;
        c->data().targetRotationWeight = w;
        c->data().hintWeight = w;
    }
}

void PlayerMotoController::Start() {
    for (RigGroup& group : rigs) group.SetRigDatas(1);
}

bool PlayerMotoController::Playing() const {
    const MotoLevelManager* manager = gameManager.Get();
    return manager && manager->IsThatState(MotoState::Play);
}

// The fallback index 0 is returned even when models is empty or its first entry is unset, so
// callers must still check the bounds and the reference.
size_t PlayerMotoController::SelectedModel() const {
    const int32_t selected = ZeltaSDK::DataModel::SelectedCharacter().Value();
    if (selected >= 0 && static_cast<size_t>(selected) < models.size() && models[static_cast<size_t>(selected)])
        return static_cast<size_t>(selected);
    engine::Debug::LogWarning("PlayerMotoController: no rider model for character " + std::to_string(selected) +
                                  "; the first rides",
                              this);
    return 0;
}

// Can be called again for each round: it clears the drag and chase flags, then rebuilds the pose
// from what the manager stored. Poses or children that are absent are skipped, leaving that part
// as it was.
void PlayerMotoController::Reseting() {
    const size_t selected = SelectedModel();
    activeModel = selected < models.size() ? models[selected] : engine::Ref<engine::Transform>();
    for (size_t i = 0; i < models.size(); ++i)
        if (engine::Transform* model = models[i].Get()) model->gameObject().SetActive(i == selected);
    if (engine::Transform* rider = activeModel.Get(); rider && reelParent) rider->SetParent(reelParent.Get(), false);

    accelerationTimer = 0.0f;
    moveSpeed = 0.0f;
    isChasing = false;
    isInputDown = false;
    chaseEnded = false;

    // Four consecutive poses starting at kPlayerPoses go to this transform, its first child, that
    // child's first child, and the latter's second child. The indices depend on the child order in
    // the scene, so reordering the hierarchy would pose the wrong objects.
    if (const MotoLevelManager* manager = gameManager.Get()) {
        const size_t base = MotoLevelManager::kPlayerPoses;
        if (const auto* pose = manager->Pose(base)) ApplyPose(transform(), *pose);
        engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
        engine::Transform* second = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
        if (const auto* pose = manager->Pose(base + 1); pose && first) ApplyPose(*first, *pose);
        if (const auto* pose = manager->Pose(base + 2); pose && second) ApplyPose(*second, *pose);
        if (second && second->childCount() > 0) {
            second->GetChild(0)->SetLocalPosition(engine::Vector3::zero);
            second->GetChild(0)->SetLocalRotation(engine::Quaternion::identity);
        }
        if (const auto* pose = manager->Pose(base + 3); pose && second && second->childCount() > 1)
            ApplyPose(*second->GetChild(1), *pose);
    }
    if (engine::Transform* escort = cops.Get()) escort->SetLocalPosition(copsPos);
    for (const auto& ref : models)
        if (engine::Transform* model = ref.Get()) model->SetLocalPosition(engine::Vector3::zero);
    // Replaces the zero set above, so the bike starts rolling at its minimum speed without any
    // input.
    moveSpeed = minSpeed;
}

// Start and target are set to the same point, so nothing of an earlier drag is left to pull the
// object away from its rest place.
void PlayerMotoController::Resetter() {
    engine::Transform* steered = objectToDrag.Get();
    if (!steered) return;
    steered->SetLocalPosition({0.0f, 0.247f, 0.0f});
    steered->SetLocalRotation(engine::Quaternion::identity);
    objectStartPos = objectNextPos = steered->localPosition();
}

// A drag needs a press that was seen during Play; a button already held when Play begins is
// ignored. The release has its own test, so a press and release within one frame still ends the
// drag.
void PlayerMotoController::Update() {
    if (!Playing()) return;
    if (engine::Input::GetMouseButtonDown(0)) OnMouseInputDown();
    else if (isInputDown && engine::Input::GetMouseButton(0)) OnMouseInputDrag();
    if (engine::Input::GetMouseButtonUp(0)) OnMouseInputUp();
}

void PlayerMotoController::OnMouseInputDown() {
    accelerationTimer = 0.0f;
    isInputDown = true;
    inputStartPos = engine::Input::mousePosition();
    if (engine::Transform* steered = objectToDrag.Get()) {
        objectStartPos = steered->localPosition();
        // Until the first drag call the target is the current place; otherwise the fixed step
        // would steer towards the previous drag's target.
        objectNextPos = objectStartPos;
    }
}

engine::Vector3 PlayerMotoController::DragTarget(engine::Vector3 pointer) const {
    const engine::Transform* steered = objectToDrag.Get();
    const engine::Vector3 now = steered ? steered->localPosition() : objectStartPos;
    // An unset divider would give no steering at all, not a division by zero.
    const float divider = interpolationDivider != 0.0f ? interpolationDivider : 1.0f;
    // The offset is taken from where the press began, not from the current x, so repeated calls do
    // not add up. With the default limits and divider and a start at x 0, a pointer 208 to the
    // right gives (208 - 8) / 100 = 2, and one 600 to the right gives 5.92, clamped to 4.
    const float x = std::clamp(objectStartPos.x + ((pointer.x - inputStartPos.x) - (xMax - xMin)) / divider, xMin, xMax);
    return {x, now.y, now.z};
}

void PlayerMotoController::OnMouseInputDrag() {
    objectNextPos = DragTarget(engine::Input::mousePosition());
    if (distance > kAccelerateSqrDistance) Acceleration(maxSpeed);
}

void PlayerMotoController::OnMouseInputUp() {
    isInputDown = false;
    accelerationTimer = 0.0f;
}

// The timer serves as a growing blend factor, and accelerationTime is its rate, so a larger value
// ramps faster. With a step of 0.02, a rate of 1 and a target of 20, a speed of 10 becomes 10.2 at
// factor 0.02, then 10.592 at 0.04.
void PlayerMotoController::Acceleration(float targetSpeed) {
    if (accelerationTimer < 1.0f && !isChasing) {
        accelerationTimer += engine::Time::fixedDeltaTime() * accelerationTime;
        moveSpeed += (targetSpeed - moveSpeed) * Clamp01(accelerationTimer);
    } else {
        // A steady drag far behind runs ramp after ramp.
        accelerationTimer = 0.0f;
    }
}

// Refreshes the distance that OnMouseInputDrag tests; without an enemy it keeps its last value.
// Both limits are squared, about 5.5 and 5.9 units, and in the gap between them the speed is
// neither raised nor lowered by distance.
void PlayerMotoController::LockMoveSpeedToEnemy() {
    const engine::Transform* fleeing = enemy.Get();
    if (!fleeing) return;
    distance = (transform().position() - fleeing->position()).sqrMagnitude();
    if (distance < kSlowDownSqrDistance)
        moveSpeed += (minSpeed - moveSpeed) * Clamp01(accelerationTime * engine::Time::fixedDeltaTime());
}

void PlayerMotoController::CheckChaseEnded() {
    if (!chaseEnded) return;
    // With a step of 0.02 this takes off 0.66 each time, so braking from 20 to 0 needs about 31
    // steps; the clamp keeps the bike from rolling backwards.
    moveSpeed = std::clamp(moveSpeed - kBrakePerSecond * engine::Time::fixedDeltaTime(), 0.0f, maxSpeed);
}

void PlayerMotoController::CheckRadioFeedback() {
    if (!ChaseLevel::InCheerWindow(transform().localPosition().z, kCheerEvery, 0.0f, 1.0f)) return;
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
}

void PlayerMotoController::FixedUpdate() {
    if (!Playing()) return;
    CheckChaseEnded();
    CheckRadioFeedback();
    FixedUpdateObjectTransform();
    LockMoveSpeedToEnemy();
    // Playing() is false without a manager, which is why the pointer is used below without its own
    // test.
    const MotoLevelManager* manager = gameManager.Get();
    const float step = engine::Time::fixedDeltaTime();
    transform().SetLocalPosition(transform().localPosition() +
                                 engine::Vector3::forward * (moveSpeed * manager->acceleration * step));
}

void PlayerMotoController::FixedUpdateObjectTransform() {
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform* steered = objectToDrag.Get();
    if (!steered) return;
    if (isInputDown) {
        steered->SetLocalPosition(
            engine::Vector3::Lerp(steered->localPosition(), objectNextPos, Clamp01(interpolationSpeed * step)));
        SetObjectRotation();
        return;
    }
    // After a release only the rotations return to rest; the object keeps the x the drag left it
    // at.
    steered->SetLocalRotation(engine::Quaternion::Slerp(steered->localRotation(), engine::Quaternion::identity,
                                                        returnNormalTime * step));
    const float follow = step * motoRotationSpeed;
    if (engine::Transform* lean = rotationObject.Get())
        lean->SetLocalRotation(engine::Quaternion::Slerp(lean->localRotation(), engine::Quaternion::identity, follow));
    if (engine::Transform* bar = gidon.Get())
        bar->SetLocalRotation(
            engine::Quaternion::Slerp(bar->localRotation(), engine::Quaternion::Euler(kHandlebarPitch, 0, 0), follow));
}

void PlayerMotoController::SetObjectRotation() {
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform* steered = objectToDrag.Get();
    // The forward amount keeps the aim point ahead of the object. With the target 1 to the right
    // and the defaults, d is (1, 0, 1.5); at a step of 0.02 the blend is 0.1, so facing is (0.1,
    // 0, 1.05), a turn of about 5 degrees.
    if (!steered) return;
    // In the parent's space, whose forward is +z.
    const engine::Vector3 d = (objectNextPos + engine::Vector3::forward * turnForwardAmount) - steered->localPosition();
    const engine::Vector3 facing =
        engine::Vector3::forward + (d - engine::Vector3::forward) * Clamp01(rotationInterpolationAmount * step);
    // A look rotation has no direction for a vector of almost zero length, so the last rotation is
    // kept then.
    if (facing.sqrMagnitude() > 1e-8f) steered->SetLocalRotation(engine::Quaternion::LookRotation(facing));
    // The lean follows the sideways distance still to go, so it fades as the object nears its
    // target. At the default 20 per unit, 1 unit to the right gives -20, and the limit of 30 is
    // reached at 1.5 units; the handlebar turns by half the roll, the other way.
    const float roll = std::clamp(-(d.x * motoRotationValue), -kMaxRoll, kMaxRoll);
    const float follow = step * motoRotationSpeed;
    if (engine::Transform* lean = rotationObject.Get())
        lean->SetLocalRotation(engine::Quaternion::Slerp(lean->localRotation(), engine::Quaternion::Euler(0, 0, roll), follow));
    if (engine::Transform* bar = gidon.Get())
        bar->SetLocalRotation(
            engine::Quaternion::Slerp(bar->localRotation(), engine::Quaternion::Euler(kHandlebarPitch, -0.5f * roll, 0), follow));
}

// The local position is cleared after the parent is set, because it is relative to that parent.
// activeModel is kept, and Reseting makes the selected model active again.
void PlayerMotoController::StopCurrent() {
    engine::Transform* rider = activeModel.Get();
    if (!rider) return;
    if (reelParent) rider->SetParent(reelParent.Get(), false);
    rider->SetLocalPosition(engine::Vector3::zero);
    if (auto* body = rider->GetComponent<TolviHelper::RagdollController>()) body->ResetRagdoll();
    rider->gameObject().SetActive(false);
}

}  // namespace MotoLevel
