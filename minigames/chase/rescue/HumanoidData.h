#pragma once
// The records behind a humanoid of the rescue shooter: the officer's and the bots' health, and a
// bot's combat numbers.
#include <cstdint>

namespace Rescue {

struct HumanoidData {
    int32_t maxHealth = 100;
    virtual ~HumanoidData() = default;
};

enum class BotState : int32_t { Patrol = 0, Combat = 1 };

struct RescueBotData : HumanoidData {
    float reloadTime = 2.0f;
    float fireInterval = 1.0f;
    int32_t damage = 5;
    float hitChance = 0.5f;
};

}  // namespace Rescue
