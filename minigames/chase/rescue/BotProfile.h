#pragma once
// The profile of a bot's current life, on the bot's root: copied from the level's record at each
// spawn. BotId (the pool entry the bot belongs to), PathID and willComeLater are the bot's own
// editor values and are not copied.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/HumanoidData.h"
#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace Rescue {

class BotProfile : public engine::Behaviour {
public:
    bool isDrawGizmos = false;
    RescueBotData BotData;
    int32_t BotId = 0;
    int32_t PathID = 0;
    bool willComeLater = false;
    bool isIdleWaiting = false;
    WeaponData weaponData;
    ArmorType armorType = ArmorType::none;
    ::Rescue::BotState startState = ::Rescue::BotState::Patrol;
    engine::Vector3 startingPosition{};
    engine::Vector3 startRotation{};  // Euler degrees
    engine::Vector3 toRunPosition{};
    engine::Vector3 patrolPoint1{};
    engine::Vector3 patrolPoint2{};

    void SetBotProfile(const BotProfileScriptable& newProfile);
    // The authoring button: every target of the bot at where it stands.
    void SetAllPositions();
};

}  // namespace Rescue
