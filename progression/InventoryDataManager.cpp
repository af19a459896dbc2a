/*
 * Keeps the player's skins: which are owned, how many of each there are, which one is selected per
 * tab, and how the showcase displays them. Ownership, amounts and selections live in DataModel, so
 * the methods here mostly check indices, read or write there, and then bring dependent values into
 * line. Selecting an officer also updates the stored health, and selecting a gun updates the
 * weapon id, outline and materials. StoredState is the common gate: an item outside the saved rows
 * is logged and then ignored.
 */
#include "progression/InventoryDataManager.h"

#include <optional>
#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/tween/Tweens.h"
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

// Premium items count as owned here without being marked in the save. For tab 2 the slots looked
// at are 6, 7 and 8.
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
    // Reads the saved flag rather than GetSkinItemState, so a premium item that was never stored
    // as owned can still count towards the quest.
    const std::optional<bool> before = StoredState(tabIndex, itemIndex);
    if (!before) return;
    // Setting an item that is already stored as owned logs no quest again; tabs other than 0 to 2
    // have no quest.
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

int32_t InventoryDataManager::GetSkinItemAmount(int32_t tabIndex, int32_t itemIndex) {
    if (!StoredState(tabIndex, itemIndex)) return 0;
    const auto& rows = DataModel::InventoryAmounts().Value();
    // Amounts are a separate table that may be shorter than the states. Negative indices were
    // already turned away by StoredState, so only the upper bounds are tested.
    if (!rows || tabIndex >= static_cast<int32_t>(rows->size()) || !(*rows)[static_cast<size_t>(tabIndex)] ||
        itemIndex >= static_cast<int32_t>((*rows)[static_cast<size_t>(tabIndex)]->size()))
        return 0;
    return DataModel::InventoryAmounts().Item(tabIndex, itemIndex);
}

void InventoryDataManager::SetSkinItemAmount(int32_t tabIndex, int32_t itemIndex, int32_t value) {
    if (!StoredState(tabIndex, itemIndex)) return;
    DataModel::InventoryAmounts().SetItem(tabIndex, itemIndex, value);
}

// Not a plain read: tab 0 also rewrites the saved health from the officer list, and tab 3 redraws
// the gun materials and outline, which drops any preview. An unknown tab gives -1.
int32_t InventoryDataManager::GetSelectedSkin(int32_t tabIndex) {
    switch (tabIndex) {
        case 0:
            DataModel::SelectedCharacterHealth().SetValue(GetPoliceHealth(DataModel::SelectedCharacter().Value()));
            return DataModel::SelectedCharacter().Value();
        case 1: return DataModel::SelectedDog().Value();
        case 2: return DataModel::SelectedCar().Value();
        case 3:
            SetGunMat(-1);
            SetGunOutline(-1);
            return DataModel::SelectedGun().Value();
        default: return -1;
    }
}

// Returns -1 on every path, so the result says nothing about success. A fake select leaves both
// the save and the showcase untouched.
int32_t InventoryDataManager::SetSelectedSkin(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect) {
    if (isFakeSelect) return -1;
    switch (tabIndex) {
        case 0:
            DataModel::SelectedCharacter().SetValue(itemIndex);
            DataModel::SelectedCharacterHealth().SetValue(GetPoliceHealth(itemIndex));
            break;
        case 1: DataModel::SelectedDog().SetValue(itemIndex); break;
        case 2: DataModel::SelectedCar().SetValue(itemIndex); break;
        case 3:
            // The gun is saved before the outline is redrawn, because SetGunOutline(-1) reads the
            // saved selection.
            DataModel::SelectedGun().SetValue(itemIndex);
            // Without a weapon record the gun still changes, while the weapon id keeps its earlier
            // value.
            if (auto weapon = GetWeaponData(itemIndex)) DataModel::SelectedWeaponID().SetValue(weapon->weaponID);
            SetGunOutline(-1);
            SetGunMat(-1);
            break;
        default: break;
    }
    return -1;
}

std::optional<Rescue::WeaponData> InventoryDataManager::GetWeaponData(int32_t weaponIndex) const {
    if (weaponIndex >= 0 && weaponIndex < static_cast<int32_t>(weaponData.size()))
        return weaponData[static_cast<size_t>(weaponIndex)];
    Zelta::Utils::ZeltaLogger::LogError("[Inventory] No weapon record for gun " + std::to_string(weaponIndex) + ".");
    return std::nullopt;
}

// An unknown officer gets the first officer's health, or 100 when the list is empty, so callers
// have a number to store.
float InventoryDataManager::GetPoliceHealth(int32_t policeIndex) const {
    if (policeIndex >= 0 && policeIndex < static_cast<int32_t>(policeHealths.size()))
        return policeHealths[static_cast<size_t>(policeIndex)];
    Zelta::Utils::ZeltaLogger::LogError("[Inventory] No health for officer " + std::to_string(policeIndex) + ".");
    return policeHealths.empty() ? 100.0f : policeHealths.front();
}

void InventoryDataManager::SetGunMat(int32_t gunIndex) {
    // Owned guns and the previewed one wear the active material.
    int32_t base = 0;
    // The order of the families defines the gun numbers, three to each: 0 to 2, 3 to 5, 6 to 8 and
    // 9 to 11. The second entry of the last family is therefore gun 9 + 1 = 10. Reordering them
    // would pair models with the wrong ownership. Passing -1 previews nothing, as no gun has that
    // number.
    for (std::vector<GunModel>* family : {&pistolSprt, &semigunSprt, &akmSprt, &shotgunSprt}) {
        for (size_t k = 0; k < family->size(); ++k) {
            const int32_t gun = base + static_cast<int32_t>(k);
            (*family)[k].material = GetSkinItemState(3, gun) || gun == gunIndex ? activeGunMat : passiveGunMat;
        }
        base += 3;
    }
}

void InventoryDataManager::SetGunOutline(int32_t gunIndex) {
    // Here -1 stands for the saved gun, and any other number previews that gun without saving it.
    const int32_t shown = gunIndex == -1 ? DataModel::SelectedGun().Value() : gunIndex;
    for (size_t i = 0; i < gun3DSelectedOutlines.size(); ++i)
        gun3DSelectedOutlines[i] = static_cast<int32_t>(i) == shown;
}

void InventoryDataManager::OnShow() {
    if (objTwns.empty()) objTwns.resize(objsToLevitate.size());
    for (size_t i = 0; i < objsToLevitate.size() && i < objTwns.size(); ++i) {
        // The earlier tween is stopped first, so reopening the screen midway does not leave two
        // tweens moving one object.
        objTwns[i].Kill();
        engine::Transform* object = objsToLevitate[i].Get();
        if (!object) continue;
        if (i >= objToYs.size()) {
            Zelta::Utils::ZeltaLogger::LogError("[Inventory] No rest height for showcase object " + std::to_string(i) + ".");
            continue;
        }
        // Each object starts 0.05 s after the one before it, so the third waits 0.1 s. OutBack
        // overshoots the target slightly before settling.
        objTwns[i] = engine::Tweens::LocalMoveY(*object, objToYs[i] + yDifference, 0.5f)
                         .SetEase(engine::Ease::OutBack)
                         .SetDelay(static_cast<float>(i) * 0.05f);
    }
}
