/*
 * Casts from the weapon's pivot toward the aim point and reports whether the object struck is
 * tagged as an enemy. ResetSystem must supply a weapon first, since CastRay does nothing without a
 * pivot.
 */
#include "minigames/chase/rescue/RayManager.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

void RayManager::ResetSystem(RescueWeaponHolder* weapon) {
    weaponPivot = weapon ? engine::Ref<engine::Transform>(weapon->GetPivotTransform()) : engine::Ref<engine::Transform>();
}

void RayManager::CastRay() {
    const engine::Transform* pivot = weaponPivot.Get();
    const engine::Transform* aim = aimTransform.Get();
    if (!pivot || !aim) return;
    engine::Vector3 direction = aim->position() - pivot->position();
    // Coinciding points give a zero direction instead of a division by almost nothing.
    direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3::zero;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(pivot->position(), direction, hit)) return;
    const engine::Transform* t = hit.transform();
    onEnemy_ = t && t->gameObject().tag == "Enemy";
    // Raised at every hit, not only when the answer changes.
    OnHitEnemy.Invoke(onEnemy_);
}

}  // namespace Rescue
