#pragma once
// The tribune clean-up operation and its mission list, with the reward look-ups of its missions.
// Made whole on the first use of any member, separately from DataModel.
#include <cstdint>

#include "persistence/DataManipulation.h"
#include "persistence/ZeltaData.h"
#include "persistence/ZeltaDataArray.h"

#define ZELTA_TRIBUNE_KEYS(X)                                                                                   \
    X(ZeltaInt, TribuneCurrentMissionIndex, 0)                                                                  \
    X(ZeltaInt, TribuneMissionShowLevelIndex, 2)                                                                \
    X(ZeltaBool, TribuneMissionIsFree, false)                                                                   \
    X(ZeltaIntArray, TribuneCoinRewards,                                                                        \
      (Ints({100, 120, 130, 140, 150, 150, 150, 150, 200, 200, 200, 250, 250, 250, 250, 250, 300, 300, 300, 300}))) \
    X(ZeltaIntArray, TribuneDiamondRewards, (Ints({1})))                                                        \
    X(ZeltaIntArray, TribuneBadgeRewards, (Ints({50})))                                                         \
    X(ZeltaIntArray, TribuneXPRewards, (Ints({10})))

namespace ZeltaSDK {

class TribuneUIDataModel : public DataManipulation {
public:
#define ZELTA_TRIBUNE_DECLARE(Form, Name, Default) static Form& Name();
    ZELTA_TRIBUNE_KEYS(ZELTA_TRIBUNE_DECLARE)
#undef ZELTA_TRIBUNE_DECLARE

    // The mission's reward, the index clamped to the list (before the first gives the first, past
    // the last the last); the fallback (100, 1, 50, 10) when the list is absent or empty.
    static int32_t GetCoinRewardForMission(int32_t missionIdx);
    static int32_t GetDiamondRewardForMission(int32_t missionIdx);
    static int32_t GetBadgeRewardForMission(int32_t missionIdx);
    static int32_t GetXPRewardForMission(int32_t missionIdx);

    static void EnsureCreated();
    static void ResetForTests();

private:
    static int32_t GetRewardFromArray(const Array<int32_t>& arr, int32_t missionIdx, int32_t fallback);
    struct Registry;
    static Registry& Instance();
};

}  // namespace ZeltaSDK
