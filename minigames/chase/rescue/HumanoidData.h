#pragma once
// The records behind a humanoid of the rescue shooter: the officer's and the bots' health, and a
// bot's combat numbers.
#include <cstdint>

namespace Rescue {

struct HumanoidData {
    int32_t maxHealth = 0;
    virtual ~HumanoidData() = default;
};

enum class BotState : int32_t { Patrol = 0, Combat = 1, Death = 2 };

struct RescueBotData : HumanoidData {
    float reloadDuration = 2.0f;       // seconds crouched while reloading
    float fireRate = 1.0f;             // seconds between two shots
    int32_t attackDamage = 10;         // one shot that hits the officer
    float succesfulFireChange = 1.0f;  // 0..1: the chance that one shot hits
};

}  // namespace Rescue
