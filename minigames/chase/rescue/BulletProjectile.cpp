/*
 * Settles a shot by a ray at the moment of firing and delivers it when the visible flight ends.
 * Open stores the hit point, normal and damageable target, then moves the bullet there by a tween;
 * Hit applies the damage, raises the collision event and returns the bullet. Surfaces without a
 * damageable part raise no collision event.
 */
#include "minigames/chase/rescue/BulletProjectile.h"

#include "core/timers/MHelper.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

IDamagable* BulletProjectile::GetIDamagable(engine::Transform& target) {
    for (engine::Component* c : target.gameObject().GetComponents<engine::Component>())
        if (auto* d = dynamic_cast<IDamagable*>(c)) return d;
    for (engine::Component* c : target.gameObject().GetComponentsInChildren<engine::Component>(false))
        if (auto* d = dynamic_cast<IDamagable*>(c)) return d;
    return nullptr;
}

void BulletProjectile::Open(const RescueWeaponHolder& weapon) {
    gameObject().SetActive(true);
    isFlying = true;
    engine::Vector3 direction = transform().forward();
    direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3::zero;
    engine::RaycastHit hit;
    // With nothing in the ray's path there is no end point to fly to, so the bullet goes straight
    // back.
    if (!engine::Physics::Raycast(transform().position(), direction, hit)) {
        ReturnToPool();
        return;
    }
    hitPoint_ = hit.point;
    hitNormal_ = hit.normal;
    target_ = nullptr;
    // The interface is cast across to its component because a Ref can tell later whether that
    // object still exists, which a bare interface pointer could not.
    if (engine::Transform* t = hit.transform())
        if (IDamagable* d = GetIDamagable(*t)) target_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(d));
    engine::Ref<BulletProjectile> self(this);
    engine::Tweens::Move(transform(), hitPoint_, speed > 0.0f ? 1.0f / speed : 0.0f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (self) self->Hit();
        });
    damage = weapon.GetDamage();
    if (!gameObject().activeInHierarchy()) return;
    if (autoClose) StopCoroutine(autoClose);
    autoClose = StartCoroutine(MHelper::DelayedAction(5.0f, [self] {
        if (self) self->Close();
    }));
}

void BulletProjectile::Hit() {
    // A target destroyed during the flight is skipped; one that only died still takes the hit.
    if (auto* d = target_ ? dynamic_cast<IDamagable*>(target_.Get()) : nullptr) {
        d->GetDamage(damage);
        if (collisionEvent) collisionEvent->Invoke(hitPoint_, hitNormal_, d->GetMuzzleType());
    }
    // Cleared before the return, so a pooled bullet keeps no hold on its last target.
    target_ = nullptr;
    ReturnToPool();
}

}  // namespace Rescue
