#pragma once
// Offers a boost twice per install: once when the player first reaches the first gate level, once
// at the second gate level unless a boost is running then. Each gate is spent when it is reached,
// offered or not.
#include <functional>
#include <memory>

#include "flow/boosts/BoostTriggerConfig.h"
#include "flow/boosts/IBoostTrigger.h"

class LevelGateBoostTrigger : public IBoostTrigger {
public:
    LevelGateBoostTrigger(std::shared_ptr<const BoostTriggerConfig> config, std::function<bool()> isAnyBoostActive);

    BoostType Evaluate(bool isLevelSuccess, int32_t currentLevel) override;

    // Coin or XP with even odds.
    static BoostType PickRandomBoost();

private:
    std::shared_ptr<const BoostTriggerConfig> _config;
    std::function<bool()> _isAnyBoostActive;
};
