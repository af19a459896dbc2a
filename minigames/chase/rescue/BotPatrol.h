#pragma once
// A bot's patrol: it walks to and fro between its two patrol points, or stands idle when its profile
// says so, until it notices the officer or the officer fires.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "minigames/chase/rescue/IState.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Rescue {

class RescueBotBehaviour;

class BotPatrol : public engine::Behaviour, public IState {
public:
    float patrolWalkingDuration = 3.0f;  // one leg of the walk
    engine::Vector3 patrolPoint1{};
    engine::Vector3 patrolPoint2{};
    engine::Ref<RescueBotBehaviour> botBehaviour;
    engine::Ref<engine::Transform> parentTransfrom;
    engine::Ref<engine::Animator> animator;
    engine::Tween moveTween;

    void Awake() override;
    ::Rescue::BotState BotState() const override { return ::Rescue::BotState::Patrol; }
    void StartState() override;
    void EndState() override;
    // Whatever notices the officer calls this: the bot goes to combat while it is in play.
    void EnemyDetected();

private:
    engine::Tween lookTween_;
    void Leg(bool toFirst);
};

}  // namespace Rescue
