#pragma once
// Scenery that stops the player's bullets and shows its own impact kind.
#include "engine/objects/Behaviour.h"
#include "minigames/chase/rescue/IDamagable.h"

namespace Rescue {

class RescueObstacle : public engine::Behaviour, public IDamagable {
public:
    explicit RescueObstacle(BulletMuzzleType type = BulletMuzzleType::wood) : muzzleType(type) {}

    // The obstacle absorbs the bullet.
    void GetDamage(int32_t) override {}
    BulletMuzzleType GetMuzzleType() const override { return muzzleType; }

private:
    BulletMuzzleType muzzleType = BulletMuzzleType::wood;
};

}  // namespace Rescue
