#pragma once
// A hit zone of a humanoid target (a bot or a tutorial dummy): the bullet's damage and whether the
// zone is the head go out through OnGetHit, which the template binds to the owner's health.
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/IDamagable.h"
#include "minigames/chase/rescue/WorldTextData.h"

namespace engine {
class Collider;
}

namespace Rescue {

class HumanoidCollider : public engine::Behaviour, public IDamagable {
public:
    using HitEvent = engine::Event<std::shared_ptr<WorldTextData>>;

    bool isHead = false;
    BulletMuzzleType muzzleType = BulletMuzzleType::blood;
    HitEvent OnGetHit;

    void Awake() override;
    void GetDamage(int32_t damage) override;
    BulletMuzzleType GetMuzzleType() const override { return muzzleType; }
    // At each spawn of the owner.
    void OpenCollider();
    // Kept empty on purpose: a dead bot's zones stay hittable until its object is hidden.
    void CloseCollider() {}

    const std::shared_ptr<WorldTextData>& TextData() const { return textData; }

private:
    engine::Ref<engine::Collider> _collider;
    std::shared_ptr<WorldTextData> textData = std::make_shared<WorldTextData>();
};

}  // namespace Rescue
