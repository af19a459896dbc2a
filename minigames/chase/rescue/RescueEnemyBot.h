#pragma once
// An armed bot of the rescue shooter, placed in the level scene and lent out by its pool. It is
// set up from a profile when it is called in; at its death it goes back to its pool at once, and
// its body stays shown for its close delay.
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/chase/rescue/HumanoidData.h"
#include "minigames/chase/rescue/LevelData.h"

namespace engine {
class Animator;
}

namespace Rescue {

class RescueEnemyBot : public engine::Behaviour {
public:
    using ReturnEvent = engine::Event<RescueEnemyBot*>;
    static constexpr float kCloseDelay = 2.0f;

    BotProfileRef profile;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<ReturnEvent> returnEvent;
    // Bound in the level scene to the path's fall count.
    engine::Event<> OnDeath;
    BotState state = BotState::Patrol;
    int32_t health = 0;
    bool isDead = true;

    // The pool's return event; the bot waits in its queue.
    void Init(std::shared_ptr<ReturnEvent> onReturn);
    // The profile applied: placed, shown, alive.
    void SetBot(BotProfileRef botProfile);
    // Back out of play: a bot that is still alive is hidden and counts as dead; a dead one is left as it is.
    void ForceClose();
    void PlayerWeaponFired();
    // A hit: the health falls and the bot dies at zero. A bot already down takes nothing more.
    void GetDamage(int32_t damage);
    void Death();
    int32_t BotId() const { return profile ? profile->BotId : -1; }

private:
    engine::Coroutine closeTimer_;
    void StopCloseTimer();
};

}  // namespace Rescue
