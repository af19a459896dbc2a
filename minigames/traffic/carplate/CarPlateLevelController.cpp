/*
 * Serves one variant's drivers in order and fills their cards with localised text at level start.
 * selectedCharID is the shared cursor: OnPassNPCCar raises it, GetIsLevelEnd compares the raw
 * value with the driver count, and Current wraps it so that lookups after the last driver still
 * find one.
 */
#include "minigames/traffic/carplate/CarPlateLevelController.h"

#include "core/localization/Localizator.h"
#include "engine/log/Log.h"

void CarPlateLevelController::OnLevelInit() {
    selectedCharID = 0;
    GetLocalization();
}

void CarPlateLevelController::OnLevelReset() { selectedCharID = 0; }

// Cards and text ids are paired by index, so both lists must keep the same order. Ids beyond the
// card's rows are ignored, because the card's own row count drives the inner loop.
void CarPlateLevelController::GetLocalization() {
    for (size_t i = 0; i < selectableLicenceChars.size(); ++i) {
        if (i >= plateLocalizationDatas.size()) {
            engine::Debug::LogError("[CarPlate] driver " + std::to_string(i) + " has no text ids; its texts stay as set", this);
            continue;
        }
        CarPlaceCharData& card = selectableLicenceChars[i].carPlaceCharData;
        const PlateLocalizationData& ids = plateLocalizationDatas[i];
        card.npcTalk = Localizator::Localize(ids.charTalk, "");
        for (size_t j = 0; j < card.charData.size(); ++j) {
            if (j >= ids.charInfoData.size()) {
                engine::Debug::LogError("[CarPlate] driver " + std::to_string(i) + " lacks the text id of row " + std::to_string(j), this);
                // If row j has no id, no later row has one either, so one error per driver is
                // enough.
                break;
            }
            card.charData[j] = Localizator::Localize(ids.charInfoData[j], "");
        }
    }
}

const SelectableLicenceChar* CarPlateLevelController::Current() const {
    if (selectableLicenceChars.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(selectableLicenceChars.size());
    // The second modulo keeps a negative cursor in range: with 3 drivers, 3 gives 0 and -1 gives
    // 2.
    const int32_t index = ((selectedCharID % n) + n) % n;
    return &selectableLicenceChars[static_cast<size_t>(index)];
}

CarPlaceCharData CarPlateLevelController::GetCarPlaceCharData() const {
    const SelectableLicenceChar* current = Current();
    // Returns a copy, or a default card when the variant has no drivers.
    return current ? current->carPlaceCharData : CarPlaceCharData{};
}

engine::Transform* CarPlateLevelController::GetCurrentCharTransform() const {
    const SelectableLicenceChar* current = Current();
    return current ? current->selectedChar.Get() : nullptr;
}
