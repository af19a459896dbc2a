#include "liveops/ShooterUIManager.h"

#include "persistence/DataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::ShooterUIDataModel;

ZeltaSDK::ZeltaInt& ShooterUIManager::MissionIndex() { return ShooterUIDataModel::StadCurrentMissionIndex(); }
ZeltaSDK::ZeltaInt& ShooterUIManager::ShowLevelIndex() { return ShooterUIDataModel::StadMissionShowLevelIndex(); }
ZeltaSDK::ZeltaBool& ShooterUIManager::IsFree() { return ShooterUIDataModel::StadMissionIsFree(); }

void ShooterUIManager::OnUnlockedButtonCheck() {
    auto& sent = ZeltaSDK::DataModel::FtueShooterTutorial();
    // Before analytics has started the step would be lost while marked as sent: it waits for a later
    // refresh (the home screen's) instead.
    if (sent.Value() || !AmplitudeManager::isInit()) return;
    AmplitudeManager::SendFTUEEvent(9, "Swat Mission Entry", 1, "swat_tap_open", true);
    sent.SetValue(true);
}
