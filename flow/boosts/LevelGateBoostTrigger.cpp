/*
 * Picks a random boost at two level gates, each spent once through a flag in DataModel. A call
 * fires at most one gate, the first before the second: at level 8 with the default gates and
 * neither fired, this call spends the first and the next call the second.
 */
#include "flow/boosts/LevelGateBoostTrigger.h"

#include "engine/math/Random.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

LevelGateBoostTrigger::LevelGateBoostTrigger(std::shared_ptr<const BoostTriggerConfig> config,
                                             std::function<bool()> isAnyBoostActive)
    : _config(std::move(config)), _isAnyBoostActive(std::move(isAnyBoostActive)) {}

BoostType LevelGateBoostTrigger::Evaluate(bool, int32_t currentLevel) {
    if (!_config) return BoostType::None;
    if (currentLevel >= _config->firstGateLevel && !DataModel::BoostFirstGateFired().Value()) {
        DataModel::BoostFirstGateFired().SetValue(true);
        return PickRandomBoost();
    }
    if (currentLevel >= _config->secondGateLevel && !DataModel::BoostSecondGateFired().Value()) {
        DataModel::BoostSecondGateFired().SetValue(true);
        // The flag is already set, so a running boost spends this gate without an offer. The first
        // gate makes no such check.
        if (_isAnyBoostActive && _isAnyBoostActive()) return BoostType::None;
        return PickRandomBoost();
    }
    return BoostType::None;
}

BoostType LevelGateBoostTrigger::PickRandomBoost() {
    // value() may return exactly 1, which falls on the XP side as a value of [0, 1) at the top would.
    return engine::Random::value() < 0.5f ? BoostType::Coin : BoostType::Exp;
}
