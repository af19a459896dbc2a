/*
 * Enabling, a gold change and a loaded level all lead to GetMyValue, which finds the price,
 * compares it with the gold balance and switches the widgets; the caller stores the result in
 * MoneyAmount. The subscriptions run from Awake to OnDestroy and are not tied to enabling.
 */
#include "flow/currency/MoneyRVChanger.h"

#include <string>

#include "core/events/LevelEvents.h"
#include "core/events/ResourceEvents.h"
#include "core/events/ZeltaBus.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"

namespace {
using Zelta::Events::LevelEvents;
using Zelta::Events::ZeltaBus;
}  // namespace

void MoneyRVChanger::Awake() {
    ZeltaBus::Subscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &MoneyRVChanger::OnResourceChanged);
    ZeltaBus::Subscribe(LevelEvents::ON_LEVEL_LOADED, this, &MoneyRVChanger::OnLevelLoaded);
}

void MoneyRVChanger::OnEnable() { MoneyAmount = GetMyValue(); }

void MoneyRVChanger::OnDestroy() {
    ZeltaBus::Unsubscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &MoneyRVChanger::OnResourceChanged);
    ZeltaBus::Unsubscribe(LevelEvents::ON_LEVEL_LOADED, this, &MoneyRVChanger::OnLevelLoaded);
}

int32_t MoneyRVChanger::GetMyValue() {
    const std::string key = LevelRVButtonGoldChangeValueKey(rvChangeValue);
    int32_t price = kDefaultPrice;
    if (const auto& table = ZeltaSDK::DataModel::RvButtonChangeVals().rvMoneyChangeValues) {
        // The first entry with this key wins; a duplicate further down is not read.
        for (const auto& entry : *table) {
            if (entry.buttonID != key) continue;
            price = entry.amount;
            break;
        }
    }
    // Exactly enough gold counts as payable: at price 50, a balance of 50 shows the price and 49
    // the video icon.
    hasMoney = ResourceManager::GetGoldCount() >= price;
    if (goldHolder) goldHolder->SetActive(hasMoney);
    if (rVObject) rVObject->SetActive(!hasMoney);
    if (goldText) goldText->SetText(std::to_string(price));
    return price;
}

void MoneyRVChanger::OnResourceChanged(std::pair<ResourceType, int32_t> message) {
    // The message serves as a signal; the balance is read again in GetMyValue.
    if (message.first == ResourceType::Gold) MoneyAmount = GetMyValue();
}

void MoneyRVChanger::OnLevelLoaded() { MoneyAmount = GetMyValue(); }
