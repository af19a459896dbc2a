#include "liveops/BombUIManager.h"

#include "persistence/BombUIDataModel.h"
#include "persistence/DataModel.h"

bool BombUIManager::State() {
    return ZeltaSDK::DataModel::CurrentLevel().Value() >= ZeltaSDK::BombUIDataModel::BusMissionShowLevelIndex().Value();
}

// No list to show yet.
void BombUIManager::OnBombBtnClick() {}

// No main-menu button to refresh yet.
void BombUIManager::ButtonCheck() {}
