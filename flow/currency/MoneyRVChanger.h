#pragma once
// The price tag of a priced in-level tool button: the gold price while the player can pay it, the
// rewarded-video icon otherwise. The price comes from DataModel::RvButtonChangeVals by the button's
// lower-case name (50 when the table has none), refreshed when the component is enabled, on every
// gold change and when a level has loaded. The button's owner reads HasMoney and MoneyAmount at the
// tap.
#include <cstdint>
#include <utility>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"
#include "flow/currency/LevelRVButtonGoldChangeValue.h"
#include "persistence/ResourceType.h"

class MoneyRVChanger : public engine::Behaviour {
public:
    static constexpr int32_t kDefaultPrice = 50;

    engine::Ref<engine::GameObject> rVObject;    // the video icon
    engine::Ref<engine::GameObject> goldHolder;  // the price
    LevelRVButtonGoldChangeValue rvChangeValue = LevelRVButtonGoldChangeValue::CATCH_MOTO_N_CAR;
    engine::Ref<engine::UIText> goldText;
    bool hasMoney = false;
    int32_t MoneyAmount = 0;  // the current price

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Looks the price up, shows the price or the video icon, and returns the price.
    int32_t GetMyValue();
    bool HasMoney() const { return hasMoney; }
    int32_t GetGoldValue() const { return MoneyAmount; }

    void OnResourceChanged(std::pair<ResourceType, int32_t> message);
    void OnLevelLoaded();
};
