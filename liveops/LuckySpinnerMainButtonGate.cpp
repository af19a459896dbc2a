#include "liveops/LuckySpinnerMainButtonGate.h"

#include "engine/objects/GameObject.h"
#include "persistence/DataModel.h"

void LuckySpinnerMainButtonGate::Refresh() {
    using ZeltaSDK::DataModel;
    const bool unlocked = DataModel::CurrentLevel().Value() >= DataModel::LuckySpinnerShowLevelIndex().Value();
    if (auto* look = content.Get()) look->SetActive(unlocked);
    if (auto* look = lockOverlay.Get()) look->SetActive(!unlocked);
}
