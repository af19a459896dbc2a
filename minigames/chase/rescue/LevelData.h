#pragma once
// A rescue level as authored: which path it plays and every bot of it, each with the point whose
// wave it belongs to.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/HumanoidData.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace Rescue {

struct BotProfileScriptable {
    int32_t BotId = 0;  // the bot pool entry that supplies the bot
    int32_t pathID = 1;
    bool willComeLater = false;
    bool isIdleWaiting = false;
    RescueBotData BotData;
    WeaponData weaponData;
    ArmorType armorType = ArmorType::none;
    BotState startState = BotState::Patrol;
    engine::Vector3 startingPosition{};
    engine::Vector3 startingRotation{};
    engine::Vector3 toRunPosition{};
    engine::Vector3 patrolPoint1{};
    engine::Vector3 patrolPoint2{};
};

using BotProfileRef = std::shared_ptr<const BotProfileScriptable>;

struct LevelData {
    int32_t levelID = 0;  // index into PathController::allPathParents
    std::vector<BotProfileRef> botProfiles;
};

}  // namespace Rescue
