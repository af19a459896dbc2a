#include "minigames/stadium/TribuneUIManager.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "persistence/DataModel.h"
#include "persistence/TribuneUIDataModel.h"

bool TribuneUIManager::State() const {
    return ZeltaSDK::DataModel::CurrentLevel().Value() >=
           ZeltaSDK::TribuneUIDataModel::TribuneMissionShowLevelIndex().Value();
}

void TribuneUIManager::ButtonCheck() {
    const bool unlocked = State();
    if (auto* badge = lockObj.Get()) badge->SetActive(!unlocked);
    // In 64 bits: the level shown is one more than the stored one.
    const int64_t shown = static_cast<int64_t>(ZeltaSDK::TribuneUIDataModel::TribuneMissionShowLevelIndex().Value()) + 1;
    if (auto* text = lvlTxt.Get()) text->SetText("Lvl. " + std::to_string(shown));
}
