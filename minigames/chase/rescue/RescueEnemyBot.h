#pragma once
// An armed bot of the rescue shooter, placed in the level scene and lent out by its pool. At each
// spawn it takes the level's profile and resets its equipment, health and state machine; at its
// death it goes back to its pool at once, and its body stays shown for its close delay.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/RescueHumanoid.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Rescue {

class BotProfile;
class HumanoidCollider;
class RescueBotBehaviour;

class RescueEnemyBot : public RescueHumanoid {
public:
    using ReturnEvent = engine::Event<RescueEnemyBot*>;
    static constexpr float kCloseDelay = 2.0f;

    std::vector<engine::Ref<HumanoidCollider>> colliders;
    engine::Ref<engine::GameObject> indicator;
    // Equipment, health, then the state machine: the fight takes the gun the equipment holds.
    engine::Event<::Rescue::BotProfile&> ResetSystem_BotProfile;
    engine::Ref<RescueBotBehaviour> botBehaviour;
    engine::Event<> ResetSystem;
    engine::Event<> OnDeath;
    // Dead or put away; read by the pool and the console.
    bool isDead = true;

    void Init(std::shared_ptr<ReturnEvent> returnEvent);
    void SetBot(const BotProfileRef& newProfile);
    void ResetBot();
    ::Rescue::BotProfile* GetProfile() const { return botProfile.Get(); }
    // The pool entry the bot belongs to (its profile's editor value).
    int32_t BotId() const;
    void PlayerWeaponFired();
    void GetHit();
    void Death() override;
    // Back out of play: a living bot is hidden at once and counts as dead; a dead one is left to its hide.
    void ForceClose();
    void Attack() override {}

private:
    std::shared_ptr<ReturnEvent> returnPoolEvent;
    engine::Ref<::Rescue::BotProfile> botProfile;
    engine::Ref<engine::Animator> animator;
    engine::Coroutine closeCor;
    engine::Tween tweener;

    void StopCloseTimer();
};

}  // namespace Rescue
