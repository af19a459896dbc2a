#pragma once
// The fence push's stored progress and upgrades, each keyed by its name and defaulting to 0: the
// bought levels and gold price steps of the two upgrades, the fence level reached, the milestones
// paid in it and the distance pushed in it (whole units). The level rows themselves are
// DataModel.FenceLevelDatas. Made whole on the first use of any member, separately from DataModel.
#include "persistence/DataManipulation.h"
#include "persistence/ZeltaData.h"

#define ZELTA_FENCE_KEYS(X)              \
    X(ZeltaInt, FenceLevelBuyedStamina)    \
    X(ZeltaInt, FenceLevelBuyedSpeed)      \
    X(ZeltaInt, FenceLevelSpeedCostIndex)  \
    X(ZeltaInt, FenceLevelStaminaCostIndex) \
    X(ZeltaInt, FenceCurrentLevelIndex)    \
    X(ZeltaInt, FenceThresholdIndex)       \
    X(ZeltaInt, FenceTravelledDistance)

class FencePushData : public ZeltaSDK::DataManipulation {
public:
#define ZELTA_FENCE_DECLARE(Form, Name) static ZeltaSDK::Form& Name();
    ZELTA_FENCE_KEYS(ZELTA_FENCE_DECLARE)
#undef ZELTA_FENCE_DECLARE

    static void EnsureCreated();
    static void ResetForTests();

private:
    struct Registry;
    static Registry& Instance();
};

namespace FenceLevel {
using ::FencePushData;
}
