#pragma once
// One car-plate level variant: its drivers in the order they are met, the running score, and the
// text ids the drivers' lines and rows are localised from at the start.
#include <cstdint>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "minigames/traffic/carplate/PlateLocalizationData.h"
#include "minigames/traffic/carplate/SelectableLicenceChar.h"

class CarPlateLevelController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    std::vector<SelectableLicenceChar> selectableLicenceChars;
    int32_t selectedCharID = 0;
    float levelSuccessAmount = 0.0f;
    std::vector<PlateLocalizationData> plateLocalizationDatas;

    void OnLevelInit() override;
    void OnLevelReset() override;

    void GetLocalization();
    // The card and figure of the next driver (cyclic, so a call after the last driver stays in range).
    CarPlaceCharData GetCarPlaceCharData() const;
    engine::Transform* GetCurrentCharTransform() const;
    void OnPassNPCCar() { ++selectedCharID; }
    bool GetIsLevelEnd() const { return selectedCharID >= static_cast<int32_t>(selectableLicenceChars.size()); }
    void SetLevelSuccessValue(float amount) { levelSuccessAmount += amount; }

private:
    const SelectableLicenceChar* Current() const;
};
