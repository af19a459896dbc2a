#pragma once
// The player's bullets and shotgun pellets: filled when the pool is created, grown when empty.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/BulletProjectile.h"

namespace engine {
class Transform;
}

namespace Rescue {

class RescueWeaponHolder;

class BulletPool : public engine::Behaviour {
public:
    // Builds one bullet under the given parent (the level scene's template).
    std::function<BulletProjectile&(engine::Transform& parent)> bulletPrefab;
    engine::Ref<engine::Transform> aimTransform;
    int32_t poolSize = 20;
    std::deque<engine::Ref<BulletProjectile>> bulletPool;
    std::shared_ptr<BulletProjectile::ReturnEvent> OnReturnToPool;
    // Bound in the level scene (the hit effects).
    std::shared_ptr<BulletProjectile::CollisionEvent> OnCollisionEvent = std::make_shared<BulletProjectile::CollisionEvent>();
    std::array<engine::Vector3, 5> BuckShotAngle{};

    void Awake() override;
    void GetBulletFromPool(const RescueWeaponHolder& weapon);
    void ReturnBulletToPool(BulletProjectile* bullet);

private:
    void CreateBullet();
    BulletProjectile* TakeBullet();
    void FireBuckShot(const RescueWeaponHolder& weapon, const engine::Transform& pivot);
};

}  // namespace Rescue
