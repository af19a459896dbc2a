#pragma once
// The stadium operation's mission list, the twin of the bus-escape list (BombUIManager) with its
// own persisted values and a first-time step when its button is first found unlocked.
#include "liveops/OperationMissionList.h"
#include "persistence/ZeltaData.h"

class ShooterMissionUIItem;

class ShooterUIManager : public OperationMissionList<ShooterUIManager, ShooterMissionUIItem> {
public:
    // Bound to the main-menu button; also how the level manager reopens the list after a level.
    void OnShooterBtnClick() { OpenList(); }

    static ZeltaSDK::ZeltaInt& MissionIndex();
    static ZeltaSDK::ZeltaInt& ShowLevelIndex();
    static ZeltaSDK::ZeltaBool& IsFree();

protected:
    void OnUnlockedButtonCheck() override;
};
