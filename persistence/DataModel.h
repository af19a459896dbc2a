#pragma once
// The registry of the player's state: 204 persisted values, each keyed by its field's name and
// declared with its default in the key lists, and three tables that live in memory only. The first
// use of any member makes every value at once: each scalar writes its entry back, so a save holds
// every scalar key from the first start on; an array writes only when it had to be filled up.
#include <cstdint>
#include <utility>
#include <vector>

#include "persistence/DataManipulation.h"
#include "persistence/DataModelEconomyKeys.h"
#include "persistence/DataModelLiveOpsKeys.h"
#include "persistence/DataModelSettingsKeys.h"
#include "persistence/FenceRewards.h"
#include "persistence/RvButtonChange.h"
#include "persistence/TransitionLoadType.h"
#include "persistence/ZeltaData.h"
#include "persistence/ZeltaDataArray.h"
#include "persistence/ZeltaDataArray2D.h"

namespace ZeltaSDK {

class DataModel : public DataManipulation {
public:
#define ZELTA_DATAMODEL_DECLARE(Form, Name, Default) static Form& Name();
    ZELTA_DATAMODEL_ECONOMY_KEYS(ZELTA_DATAMODEL_DECLARE)
    ZELTA_DATAMODEL_LIVEOPS_KEYS(ZELTA_DATAMODEL_DECLARE)
    ZELTA_DATAMODEL_SETTINGS_KEYS(ZELTA_DATAMODEL_DECLARE)
#undef ZELTA_DATAMODEL_DECLARE

    // The gold price of each in-level tool button, by lower-case button name.
    static RvButtonChange& RvButtonChangeVals();
    // The kind of the last level started; Load at every start.
    static TransitionLoadType& lastLevelType();
    // Per fence-push level, the rewards of its five milestones.
    static std::vector<FenceRewards>& FenceRewardsList();

    // (reward type, amount) pairs to rewards, in the same order.
    static Array<FenceRewardData> CreateRewards(const std::vector<std::pair<int32_t, int32_t>>& rewards);

    // Makes the registry now if no member has been used yet; the game host calls it at start-up.
    static void EnsureCreated();
    // Drops the registry, so the next use makes it again from the store.
    static void ResetForTests();

private:
    struct Registry;
    static Registry& Instance();
};

}  // namespace ZeltaSDK
