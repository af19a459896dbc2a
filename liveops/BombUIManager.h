#pragma once
// The bus-escape operation's mission list: missions numbered from the missions won so far, each
// with a need (a rank reached, gold or diamonds); the current one is played by meeting its need or
// for a rewarded ad, and starts the bus-escape level through the transition.
#include "liveops/OperationMissionList.h"
#include "persistence/ZeltaData.h"

class BombMissionUIItem;

class BombUIManager : public OperationMissionList<BombUIManager, BombMissionUIItem> {
public:
    // Bound to the main-menu button; also how the level manager reopens the list after a level.
    void OnBombBtnClick() { OpenList(); }

    // The list's persisted values.
    static ZeltaSDK::ZeltaInt& MissionIndex();
    static ZeltaSDK::ZeltaInt& ShowLevelIndex();
    static ZeltaSDK::ZeltaBool& IsFree();
};
