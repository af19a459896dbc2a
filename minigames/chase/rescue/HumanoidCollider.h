#pragma once
// A hit zone of a bot: the bullet's damage goes to the bot that owns it.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/IDamagable.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"

namespace Rescue {

class HumanoidCollider : public engine::Behaviour, public IDamagable {
public:
    engine::Ref<RescueEnemyBot> bot;
    BulletMuzzleType muzzleType = BulletMuzzleType::blood;

    void GetDamage(int32_t damage) override {
        if (RescueEnemyBot* owner = bot.Get()) owner->GetDamage(damage);
    }
    BulletMuzzleType GetMuzzleType() const override { return muzzleType; }
};

}  // namespace Rescue
