#include "liveops/ShooterUIManager.h"

#include "persistence/ShooterUIDataModel.h"
#include "persistence/DataModel.h"

bool ShooterUIManager::State() {
    return ZeltaSDK::DataModel::CurrentLevel().Value() >= ZeltaSDK::ShooterUIDataModel::StadMissionShowLevelIndex().Value();
}

// No list to show yet.
void ShooterUIManager::OnShooterBtnClick() {}

// No main-menu button to refresh yet.
void ShooterUIManager::ButtonCheck() {}
