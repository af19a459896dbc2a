#pragma once
// The fence-push level's stored progress: the distance travelled in the current level and that
// level's index (the level data rows are DataModel.FenceLevelDatas, entry 4 the end distance).
// Made whole on the first use of any member, separately from DataModel.
#include "persistence/ZeltaData.h"

class FencePushData {
public:
    static ZeltaSDK::ZeltaInt& FenceTravelledDistance();
    static ZeltaSDK::ZeltaInt& FenceCurrentLevelIndex();

    static void ResetForTests();

private:
    struct Registry;
    static Registry& Instance();
};
