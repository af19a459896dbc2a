/*
 * Lends out bullets from a queue: taken from the front, put back at the end, and built anew when
 * the queue is empty. GetBulletFromPool places a bullet at the weapon's pivot and opens it, or
 * fires a spread of five pellets for a buckshot weapon. Bullets come back through OnReturnToPool,
 * which Awake binds to ReturnBulletToPool.
 */
#include "minigames/chase/rescue/BulletPool.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

void BulletPool::Awake() {
    // Must exist before the pool is filled, since CreateBullet hands it to the new bullets.
    OnReturnToPool = std::make_shared<BulletProjectile::ReturnEvent>();
    engine::Ref<BulletPool> self(this);
    OnReturnToPool->AddListener([self](BulletProjectile* bullet) {
        if (self) self->ReturnBulletToPool(bullet);
    });
    bulletPool.clear();
    for (int32_t i = 0; i < poolSize; ++i) CreateBullet();
    BuckShotAngle.fill(engine::Vector3::zero);
}

void BulletPool::CreateBullet() {
    if (!bulletPrefab) {
        engine::Debug::LogError("BulletPool: no bullet template.", this);
        return;
    }
    BulletProjectile& bullet = bulletPrefab(transform());
    bullet.Init(aimTransform, OnCollisionEvent, OnReturnToPool);
    bullet.Close();
    bulletPool.emplace_back(&bullet);
}

BulletProjectile* BulletPool::TakeBullet() {
    while (true) {
        if (bulletPool.empty()) CreateBullet();
        // Still empty after CreateBullet means there is no template; giving up here keeps the loop
        // from running forever. References to destroyed bullets are dropped as the loop goes on.
        if (bulletPool.empty()) return nullptr;
        engine::Ref<BulletProjectile> next = bulletPool.front();
        bulletPool.pop_front();
        if (next) return next.Get();
    }
}

void BulletPool::GetBulletFromPool(const RescueWeaponHolder& weapon) {
    const engine::Transform& pivot = weapon.bulletPivot ? *weapon.bulletPivot : weapon.transform();
    if (weapon.weaponData.isBuckShot) {
        FireBuckShot(weapon, pivot);
        return;
    }
    BulletProjectile* bullet = TakeBullet();
    if (!bullet) return;
    // The pose comes before Open, which casts its ray from the bullet's position along its forward
    // axis.
    bullet->transform().SetPositionAndRotation(pivot.position(), engine::Quaternion::LookRotation(pivot.forward(), pivot.up()));
    bullet->Open(weapon);
}

void BulletPool::FireBuckShot(const RescueWeaponHolder& weapon, const engine::Transform& pivot) {
    const engine::Vector3 u = pivot.up();
    const engine::Vector3 r = pivot.right();
    // Two fresh whole divisors in 30..99 per offset, the one of the up axis first.
    auto draw = [] { return static_cast<float>(engine::Random::Range(30, 100)); };
    // The first pellet flies straight ahead; the other four go one to each quadrant, in the order
    // right-down, right-up, left-down, left-up.
    BuckShotAngle[0] = engine::Vector3::zero;
    for (size_t i = 1; i < BuckShotAngle.size(); ++i) {
        const float a = draw();
        const float b = draw();
        // Divisors 50 and 40 give offsets of 0.02 up and 0.025 sideways, about 1.1 and 1.4 degrees
        // from a forward axis of length 1. The limits 30 and 99 keep an offset between about 0.6
        // and 1.9 degrees per axis.
        const engine::Vector3 up = u * (1.0f / a);
        const engine::Vector3 right = r * (1.0f / b);
        switch (i) {
            case 1: BuckShotAngle[i] = right - up; break;
            case 2: BuckShotAngle[i] = up + right; break;
            case 3: BuckShotAngle[i] = engine::Vector3::zero - right - up; break;
            default: BuckShotAngle[i] = up - right; break;
        }
    }
    for (const engine::Vector3& offset : BuckShotAngle) {
        const engine::Vector3 direction = (offset + pivot.forward()).normalized();
        BulletProjectile* pellet = TakeBullet();
        if (!pellet) return;
        pellet->transform().SetPosition(pivot.position());
        pellet->transform().SetRotation(engine::Quaternion::LookRotation(direction, pivot.up()));
        pellet->Open(weapon);
    }
}

void BulletPool::ReturnBulletToPool(BulletProjectile* bullet) {
    if (!bullet) return;
    bullet->Close();
    bulletPool.emplace_back(bullet);
}

}  // namespace Rescue
