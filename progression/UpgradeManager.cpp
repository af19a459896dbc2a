/*
 * Sells one level at a time for each shop item and keeps no level of its own: it reads and writes
 * the saved equipped index for the item's type. GetLevel turns that index into the current and
 * next level, and SetUpgradePos redraws every item from the result. A tap on the plus button swaps
 * it for the price button; a tap on that one pays, raises the index and redraws. activeUpgrade
 * holds the item whose price button was opened, or -1.
 */
#include "progression/UpgradeManager.h"

#include <string>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {

constexpr int kTextNoGold = 737;

// Hands back the saved value itself, so SetSelectedLevel writes what GetLevel reads. A type other
// than Car or Policeman ends at the dog's.
ZeltaSDK::ZeltaInt& LevelKey(UpgradeManager::UpgradeItemType type) {
    switch (type) {
        case UpgradeManager::UpgradeItemType::Car: return DataModel::SelectedCar();
        case UpgradeManager::UpgradeItemType::Policeman: return DataModel::SelectedCharacter();
        default: return DataModel::SelectedDog();
    }
}

}  // namespace

UpgradeManager* UpgradeManager::instance = nullptr;

void UpgradeManager::Awake() {
    // The first object awake keeps the slot; OnDestroy clears it only for that same object.
    if (!instance) instance = this;
}

void UpgradeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

UpgradeManager::LevelInfo UpgradeManager::GetLevel(UpgradeItem& item) {
    LevelInfo info;
    const int32_t count = static_cast<int32_t>(item.upgradeLevels.size());
    // An item without levels gives null pointers and canUpgrade false, so there is nothing to buy.
    if (count == 0) return info;
    int32_t level = LevelKey(item.itemType).Value();
    // The inventory can equip any item of the row, past the shop's levels: that reads as maxed.
    if (level < 0 || level >= count) {
        Zelta::Utils::ZeltaLogger::LogError("[UpgradeShop] Level " + std::to_string(level) + " of item type " +
                                            std::to_string(static_cast<int32_t>(item.itemType)) +
                                            " is outside its " + std::to_string(count) +
                                            " levels; it counts as the last level.");
        level = count - 1;
    }
    info.level = level;
    info.current = &item.upgradeLevels[static_cast<size_t>(level)];
    // With three levels, a stored 1 offers level 2, while a stored 2 or 7 reads as level 2 with
    // next left null. The pointers lead into item.upgradeLevels and hold only while that list is
    // not resized.
    info.canUpgrade = level < count - 1;
    if (info.canUpgrade) info.next = &item.upgradeLevels[static_cast<size_t>(level + 1)];
    return info;
}

void UpgradeManager::SetUpgradePos(int32_t) {
    const int32_t gold = ResourceManager::GetGoldCount();
    for (UpgradeItem& item : upgradeItems) {
        const LevelInfo info = GetLevel(item);
        for (UpgradeLevel& level : item.upgradeLevels) level.obj = &level == info.current;
        item.effectShown = false;
        item.artiShown = true;
        item.buttonShown = false;
        // At the last level next is null, so the price lines below must not be reached; both
        // buttons stay hidden.
        if (!info.canUpgrade) {
            item.artiShown = false;
            continue;
        }
        const bool tooPoor = gold < info.next->price;
        item.buttonImg = tooPoor ? buttonPassiveColor : buttonActiveColor;
        item.artiButtonImg = tooPoor ? buttonPassiveColor : buttonArtiActiveColor;
        item.buttonTxt = std::to_string(info.next->price);
        item.currentPrice = info.next->price;
        item.canClickToButton = true;
    }
    artiCancelBackground = false;
}

void UpgradeManager::Update() {
    // Stand-in for the camera projection: the buttons follow their object's position.
    for (UpgradeItem& item : upgradeItems) item.buttonScreenPos = item.objToStick;
}

void UpgradeManager::SetSelectedLevel(UpgradeItemType itemType, int32_t amount) {
    ZeltaSDK::ZeltaInt& key = LevelKey(itemType);
    key.SetValue(key.Value() + amount);
}

void UpgradeManager::OnArtiButtonClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(upgradeItems.size())) return;
    // Has to run before activeUpgrade changes, because that index is how the previously opened
    // item is found and given its plus button back.
    CloseUpgradeButton();
    UpgradeItem& item = upgradeItems[static_cast<size_t>(index)];
    item.artiShown = false;
    item.buttonShown = true;
    artiCancelBackground = true;
    activeUpgrade = index;
}

void UpgradeManager::CloseUpgradeButton() {
    if (activeUpgrade >= 0 && activeUpgrade < static_cast<int32_t>(upgradeItems.size())) {
        upgradeItems[static_cast<size_t>(activeUpgrade)].artiShown = true;
        upgradeItems[static_cast<size_t>(activeUpgrade)].buttonShown = false;
    }
    activeUpgrade = -1;
    artiCancelBackground = false;
}

void UpgradeManager::OnUpradeCancelButtonClick() { CloseUpgradeButton(); }

void UpgradeManager::OnUpgradeButtonClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(upgradeItems.size())) return;
    UpgradeItem& item = upgradeItems[static_cast<size_t>(index)];
    const LevelInfo info = GetLevel(item);
    if (ResourceManager::GetGoldCount() < item.currentPrice) {
        if (InGameNotiManager* toasts = InGameNotiManager::instance())
            toasts->ShowMessage(Localizator::Localize(kTextNoGold, "You don't have enough gold!"));
    } else if (info.next) {
        item.buttonShown = false;
        item.canClickToButton = false;
        // SetGoldCount takes a change, not a total: a price of 200 goes in as -200.
        ResourceManager::SetGoldCount(-info.next->price, "upgrade_shop");
        SetSelectedLevel(item.itemType, 1);
        // Comes after the payment and the new level, so that both show, and before effectShown is
        // set, because the redraw clears that flag on every item.
        SetUpgradePos(0);
        item.effectShown = true;
        ++item.effectPlays;
    }
    if (GameManager* game = GameManager::instance()) game->CheckUnlocksAndAvailables();
}
