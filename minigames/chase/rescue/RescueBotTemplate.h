#pragma once
// The rescue shooter's bot, as its template builds it: the root with the bot and its profile, the
// animated model with its aim rigs (one per gun kind: pistol and rifle), the hit zones (one head),
// the state machine with one component per state, the sight that notices the officer, and the
// marker shown when the bot's shot hits.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
}  // namespace engine

namespace Rescue {
class ArsenalController;
class BotCombat;
class BotPatrol;
class BotSight;
class EquipmentController;
class RescueBotBehaviour;
class RescueEnemyBot;
}  // namespace Rescue

namespace RescueBotTemplate {

inline constexpr float kSightRange = 12.0f;
inline constexpr float kRunningSpeed = 4.0f;
inline constexpr float kPatrolLeg = 3.0f;

struct Bot {
    Rescue::RescueEnemyBot* bot = nullptr;
    Rescue::RescueBotBehaviour* behaviour = nullptr;
    Rescue::BotPatrol* patrol = nullptr;
    Rescue::BotCombat* combat = nullptr;
    Rescue::BotSight* sight = nullptr;
    Rescue::EquipmentController* equipment = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* body = nullptr;
};

// The bot model's animator: walk, run, aim, crouched reload, shots and hits.
std::shared_ptr<engine::AnimatorController> BotController();

// A bot of pool entry `botId` under `parent`, aiming at `officer` and armed from `arsenal`. Its own
// events are bound (spawn: equipment, then the state machine; death: the state machine); the
// scene adds the rest.
Bot Build(engine::GameObject& parent, const std::string& name, int32_t botId, engine::Transform* officer,
          Rescue::ArsenalController* arsenal);
// The death feedback: the gun back to the arsenal. Bound after the scene's own death receivers.
void BindDeathFeedback(const Bot& bot);

}  // namespace RescueBotTemplate
