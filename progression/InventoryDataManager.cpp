#include "progression/InventoryDataManager.h"

#include <optional>
#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"

namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::QuestEnum;

// The stored state, or nothing (with a log line) for an item outside the stored rows.
std::optional<bool> StoredState(int32_t tabIndex, int32_t itemIndex) {
    const auto& rows = DataModel::InventoryStates().Value();
    if (rows && tabIndex >= 0 && tabIndex < static_cast<int32_t>(rows->size())) {
        const auto& row = (*rows)[static_cast<size_t>(tabIndex)];
        if (row && itemIndex >= 0 && itemIndex < static_cast<int32_t>(row->size()))
            return (*row)[static_cast<size_t>(itemIndex)];
    }
    Zelta::Utils::ZeltaLogger::LogError("[Inventory] Item " + std::to_string(itemIndex) + " of tab " +
                                        std::to_string(tabIndex) + " is not in the saved inventory.");
    return std::nullopt;
}

}  // namespace

bool InventoryDataManager::GetSkinItemState(int32_t tabIndex, int32_t itemIndex) {
    // The premium list holds three items per tab, at 3t, 3t+1 and 3t+2.
    if (const GameManager* game = GameManager::instance()) {
        for (int32_t k = 0; k < 3; ++k) {
            const size_t slot = static_cast<size_t>(3 * tabIndex + k);
            if (tabIndex >= 0 && slot < game->vipPremiumSkinItems.size() && game->vipPremiumSkinItems[slot] == itemIndex)
                return true;
        }
    }
    return StoredState(tabIndex, itemIndex).value_or(false);
}

void InventoryDataManager::SetSkinItemState(int32_t tabIndex, int32_t itemIndex, bool value) {
    const std::optional<bool> before = StoredState(tabIndex, itemIndex);
    if (!before) return;
    if (!*before) {
        std::optional<QuestEnum> quest;
        if (tabIndex == 0) quest = QuestEnum::QuestID_28;
        if (tabIndex == 1) quest = QuestEnum::QuestID_19;
        if (tabIndex == 2) quest = QuestEnum::QuestID_23;
        if (quest)
            if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(*quest);
    }
    DataModel::InventoryStates().SetItem(tabIndex, itemIndex, value);
}

// The gun models arrive with the inventory screen; until then there is nothing to dress.
void InventoryDataManager::SetGunMat(int32_t) {}

void InventoryDataManager::SetGunOutline(int32_t) {}
