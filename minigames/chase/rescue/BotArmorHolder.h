#pragma once
// A helmet or chest armour piece a bot wears; lent out by the equipment pool. Bullets that hit
// it wear it down and never reach the bot, whatever is left of the bullet; at zero it drops off,
// falls for 2 s and goes back to its pool.
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/IDamagable.h"
#include "minigames/chase/rescue/TransformData.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Rescue {

class BotArmorHolder : public engine::Behaviour, public IDamagable {
public:
    using ReturnEvent = engine::Event<BotArmorHolder*>;
    static constexpr float kReturnDelay = 2.0f;

    ArmorData armorData;
    // The visible model; the piece's own object when left empty.
    engine::Ref<engine::GameObject> model;

    void Init(std::shared_ptr<ReturnEvent> returnEvent) { ReturnPoolEvent = std::move(returnEvent); }
    // Off the bot: loose (its body moves freely), hidden, not worn.
    void ResetItem();
    // On the bot's slot with the slot's pose, worn with full points.
    void SetTransform(engine::Transform& parent, const TransformData& transformData);
    void GetDamage(int32_t damage) override;
    BulletMuzzleType GetMuzzleType() const override { return BulletMuzzleType::metal; }
    // Breaks the piece whatever is left of it (the bot died wearing it).
    void OnArmorBreakForce() { OnArmorBreak(); }
    // Straight back to the pool without a fall (a piece left on a bot put away alive).
    void ReturnToPool();

    bool IsActive() const { return isActive; }
    int32_t ArmorLeft() const { return tmpArmorAmount; }

private:
    bool isActive = false;
    int32_t tmpArmorAmount = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Coroutine breakCor;
    std::shared_ptr<ReturnEvent> ReturnPoolEvent;

    void OnArmorBreak();
    engine::Rigidbody* Body();
    engine::GameObject& Model();
};

}  // namespace Rescue
