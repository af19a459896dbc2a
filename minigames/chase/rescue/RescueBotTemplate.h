#pragma once
// The rescue shooter's bot, as its template builds it: the root with the bot and its profile, the
// animated model with its aim rigs (one per gun kind: pistol and rifle), the hit zones (one head),
// the state machine with one component per state, the sight that notices the officer, and the
// marker shown when the bot's shot hits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "minigames/chase/rescue/RescueFeedbackContent.h"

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
    RescueFeedbackContent::BotFeedback feedback;
};

// The bot model's animator: walk, run, aim, crouched reload, shots and hits.
std::shared_ptr<engine::AnimatorController> BotController();

// A bot of pool entry `botId` under `parent`, aiming at `officer`, dressed from the scene's arsenal
// and pools. Its events are bound in the order a spawn and a death need: at the spawn the
// equipment and health, then the state machine (the fight takes the gun the equipment holds); at
// the death the state machine, then `bindDeath`'s receivers (the scene's path and HUD), then the
// feedback (armour and gun dropped, marker hidden, skin greyed).
Bot Build(engine::GameObject& parent, const std::string& name, int32_t botId, engine::Transform* officer,
          const RescueFeedbackContent::SceneLinks& links, const std::function<void(Rescue::RescueEnemyBot&)>& bindDeath = {});

}  // namespace RescueBotTemplate
