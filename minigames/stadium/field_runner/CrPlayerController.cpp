/*
 * Steers the officer while isActive is set and turns a touch with the runner into the end of the
 * round. Each physics step goes from the stick to artificialVelocity, then to the body's velocity,
 * then to the facing. A catch clears isActive, so that FixedUpdate stops writing velocities
 * against the tween that carries the leap. ResetPlayer picks the animator the other methods drive.
 */
#include "minigames/stadium/field_runner/CrPlayerController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "core/timers/MHelper.h"
#include "minigames/stadium/field_runner/CrBot.h"
#include "minigames/stadium/field_runner/CrLevelManager.h"
#include "persistence/DataModel.h"

namespace CrFieldRunner {

void CrPlayerController::ResetPlayer() {
    const int32_t selected = ZeltaSDK::DataModel::SelectedCharacter().Value();
    // Cleared first, so a selection outside the list leaves no animator rather than the previous
    // character's.
    animator = {};
    if (selected >= 0 && static_cast<size_t>(selected) < playerAnimators.size()) animator = playerAnimators[static_cast<size_t>(selected)];
    if (animator) animator->Play("Movement", 0, 0.0f);
    hasLanding_ = false;
    transform().SetPositionAndRotation(startPos, engine::Quaternion::identity);
}

void CrPlayerController::SetActiveness(bool active) {
    isActive = active;
    // Zeroed on both switches: once inactive, FixedUpdate returns early and would leave the body
    // drifting at its last velocity.
    artificialVelocity = engine::Vector3::zero;
    if (rb) rb->SetVelocity(engine::Vector3::zero);
    if (animator) animator->SetFloat("VectorZ", 0.0f);
}

void CrPlayerController::SetVelocity() {
    const engine::Vector2 d = dynamicJoystick ? dynamicJoystick->Direction() : engine::Vector2::zero;
    artificialVelocity = {d.x * speedMultX, 0.0f, d.y * speedMultY};
    SetVelocityLimits();
    if (animator) animator->SetFloat("VectorZ", artificialVelocity.magnitude());
}

// Limits each axis by itself, so (7, 7) passes limits of 7 though its length is about 9.9.
// Negative limits would break std::clamp, which needs its lower bound below the upper.
void CrPlayerController::SetVelocityLimits() {
    artificialVelocity.x = std::clamp(artificialVelocity.x, -maxXSpeed, maxXSpeed);
    artificialVelocity.z = std::clamp(artificialVelocity.z, -maxYSpeed, maxYSpeed);
}

void CrPlayerController::RotatePlayer() {
    const engine::Vector3 w = (rb ? rb->velocity() : engine::Vector3::zero) * rotationMul;
    const engine::Vector3 up = transform().up();
    engine::Vector3 facing = transform().forward();
    if (w.sqrMagnitude() > 0.0f) {
        // Takes out the part along up, leaving only the heading. A standstill or purely vertical
        // motion keeps the present facing, as there is no direction to look in.
        const engine::Vector3 flat = w - up * engine::Vector3::Dot(w, up);
        if (flat.sqrMagnitude() > 1e-10f) facing = flat;
    }
    const engine::Quaternion look = engine::Quaternion::LookRotation(facing.normalized(), up);
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), look, rotationLerpAmount));
}

void CrPlayerController::FixedUpdate() {
    if (!isActive) return;
    SetVelocity();
    if (rb) {
        const engine::Transform* axes = camera.Get();
        const engine::Vector3 forward = axes ? axes->forward() : engine::Vector3::forward;
        const engine::Vector3 right = axes ? axes->right() : engine::Vector3::right;
        rb->SetVelocity(forward * artificialVelocity.z + right * artificialVelocity.x);
    }
    RotatePlayer();
}

void CrPlayerController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(CrBot::kTag)) return;
    CrBot* bot = other.gameObject().GetComponentInParent<CrBot>();
    if (!bot) return;
    // Facing each other: the runner falls backward and the officer lands behind him.
    const bool headOn = engine::Vector3::Dot(transform().forward(), bot->transform().forward()) < kHeadOnDot;
    // The threshold is the cosine of about 107 degrees: directly opposed facings give -1 and count
    // as head-on, a runner crossing at a right angle gives 0 and does not.
    bot->BotGetCaught(headOn);
    JumpToPlayer(headOn ? bot->GetBackJumpPosition() : bot->GetFrontJumpPosition());
}

void CrPlayerController::JumpToPlayer(engine::Vector3 pos) {
    if (lvManager) {
        lvManager->ChangeCam();
        lvManager->LevelComplete(true);
    }
    isActive = false;
    if (rb) rb->SetVelocity(engine::Vector3::zero);
    if (animator) animator->Play("Jump", 0, 0.0f);
    hasLanding_ = true;
    landing_ = pos;
    engine::Tweens::Move(transform(), pos, kJumpDuration).SetDelay(kJumpDelay);
    engine::Ref<CrPlayerController> self(this);
    // The leap runs from 0.4 s to 0.95 s, so the puff at 0.75 s goes off shortly before he lands.
    // The references are tested again because the officer or the puff may be gone by then.
    StartCoroutine(MHelper::DelayedAction(kPuffDelay, [self, pos] {
        if (!self || !self->smokePuff) return;
        self->smokePuff->transform().SetPosition(pos);
        self->smokePuff->Play();
    }));
}

}  // namespace CrFieldRunner
