#include "minigames/chase/bus_escape/BusEscapeUIManager.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace BusEscape {

void BusEscapeUIManager::Init() {
    const BusEscapeManager* manager = BusEscapeManager::instance();
    ChangeTutorial(manager && manager->isFirstLevelTutorial);
    LocalizeTexts();
}

void BusEscapeUIManager::ChangeTutorial(bool active) {
    if (engine::GameObject* overlay = FirstLevelTutorial.Get()) overlay->SetActive(active);
    // Once per installation, on the first entry whatever the level; the flag is set even when the
    // analytics client drops the step.
    if (!ZeltaSDK::DataModel::FtueBusTutorial().Value()) {
        ZeltaSDK::DataModel::FtueBusTutorial().SetValue(true);
        AmplitudeManager::SendFTUEEvent(11, "Bus Level 1", 1, "bus_level_1_tutorial", false);
    }
}

void BusEscapeUIManager::LocalizeTexts() {
    const int32_t ids[] = {kFirstTextId, kSecondTextId};
    for (size_t i = 0; i < TextList.size() && i < 2; ++i)
        if (engine::UIText* text = TextList[i].Get()) text->SetText(Localizator::Localize(ids[i], ""));
}

}  // namespace BusEscape
