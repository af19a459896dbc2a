/*
 * Handles the traffic and the aim probe through tag checks on trigger contacts.
 * TankMovementTrigger sets canMove on its group, and ConstantMove::Update then drives those cars
 * while the chase is undecided, until a hit stops them or a reset puts them back.
 */
#include "minigames/chase/tank/TankTraffic.h"

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "minigames/chase/tank/TankAttack.h"
#include "minigames/chase/tank/TankGameManager.h"

namespace TankLevel {

void ConstantMove::Update() {
    const TankGameManager* owner = manager.Get();
    if (!canMove || !owner || !owner->IsThatState(TankState::None)) return;
    transform().SetPosition(transform().position() + transform().forward() * (speed * engine::Time::deltaTime()));
}

// The first call records the start position, so it must come before the car has moved; later calls
// return the car there.
void ConstantMove::Reseting() {
    if (!isInited) {
        startPos = transform().position();
        isInited = true;
    }
    transform().SetPosition(startPos);
    canMove = isStart;
    isHitted = false;
    hitBy = Hit::None;
    if (auto* anim = animator.Get()) anim->CrossFade("Default", 0.1f);
}

void ConstantMove::OnTriggerEnter(engine::Collider& other) {
    if (isHitted) return;
    const char* state = nullptr;
    if (other.CompareTag("Missile")) {
        state = isLeft ? "RocketHitL" : "RocketHitR";
        hitBy = Hit::Rocket;
    } else if (other.CompareTag("Player")) {
        state = isLeft ? "TankHitL" : "TankHitR";
        hitBy = Hit::Tank;
    }
    // Other tags leave the car driving and still able to react to a later hit.
    if (!state) return;
    if (auto* anim = animator.Get()) anim->CrossFade(state, 0.1f);
    isHitted = true;
    canMove = false;
}

void TankMovementTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("EnemyCar")) return;
    for (const auto& ref : group)
        if (ConstantMove* mover = ref.Get()) mover->canMove = true;
}

void TankHitTarget::OnTriggerEnter(engine::Collider& other) {
    // Each new contact overwrites the flag, so it describes the collider entered last.
    if (TankAttack* aim = attack.Get()) aim->isTargetCar = other.CompareTag("EnemyCar");
}

void AimAlongView::LateUpdate() {
    const engine::Transform* from = eye.Get();
    if (!from) return;
    const engine::Vector3 ray = transform().position() - from->position();
    // A ray of almost no length has no direction to look along; 1e-8 squared units means a
    // distance of 0.0001.
    if (ray.sqrMagnitude() > 1e-8f) transform().SetRotation(engine::Quaternion::LookRotation(ray));
}

}  // namespace TankLevel
