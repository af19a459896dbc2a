/*
 * Drives one inventory cell from its fill to its unlock or equip. Init stores the item's data,
 * equips the cell if it is the tab's selected one, then sets its badge and buy-ready marker. A
 * click settles the price, starts a video or explains the level, and AfterClickButtonCheck then
 * equips through onSelectAction or unlocks through onUnlockAction. The page writes the stored data
 * behind these callbacks and may answer through OnCheckComplete. The flags state and isSelected
 * decide which way a click goes.
 */
#include "progression/InventoryItem.h"

#include <algorithm>
#include <string>

#include "core/localization/Localizator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace {

constexpr int kTextNoGold = 737;
constexpr int kTextAdNotReady = 738;
constexpr int kTextNoDiamonds = 745;
constexpr int kTextLevelBefore = 766;
constexpr int kTextLevelShort = 7402;
constexpr int kTextLevelAfter = 767;

void Toast(const std::string& text) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance()) toasts->ShowMessage(text);
}

// The premium list is flat with three slots per tab, so tab 2 reads slots 6, 7 and 8. Slots past
// its end are skipped, and a negative tab is refused before the cast could turn it into a huge
// index.
bool IsPremium(int32_t tab, int32_t item) {
    const GameManager* game = GameManager::instance();
    if (!game || tab < 0) return false;
    for (int32_t k = 0; k < 3; ++k) {
        const size_t slot = static_cast<size_t>(3 * tab + k);
        if (slot < game->vipPremiumSkinItems.size() && game->vipPremiumSkinItems[slot] == item) return true;
    }
    return false;
}

}  // namespace

// The fields and both callbacks are stored first because the calls at the end use them: the
// equipped cell runs onSelectAction, and SetButtonLayout can reach onUnlockAction when a level
// item is already due.
void InventoryItem::Init(Type type, bool state_, int32_t amount_, int32_t tabIndex_, int32_t itemIndex_,
                         int32_t selectedIndex, const std::string& iconSprite, UnlockAction unlockAction,
                         SelectAction selectAction, float health, float damage, float magazine, float firerate,
                         float reload, bool healthBar, bool gunBar) {
    inventoryType = type;
    tabIndex = tabIndex_;
    itemIndex = itemIndex_;
    state = state_;
    amount = amount_;
    onUnlockAction = std::move(unlockAction);
    onSelectAction = std::move(selectAction);
    isSelected = itemIndex == selectedIndex;
    healthAmount = health;
    damageAmount = damage;
    magazineAmount = magazine;
    firerateAmount = firerate;
    reloadAmount = reload;

    // A shorter fire interval or reload fills more of its bar.
    healthSlider = healthAmount / maxHealthAmount;
    damageSlider = damageAmount / maxDamageAmount;
    // With the default maximum of 0.5, an interval of 0.1 fills (0.5 - 0.1) / 0.5 = 0.8 of the
    // bar. A bar stays within 0 and 1 while its stat lies between 0 and its maximum.
    firerateSlider = (maxFirerateAmount - firerateAmount) / maxFirerateAmount;
    reloadSlider = (maxReloadAmount - reloadAmount) / maxReloadAmount;
    magazineSlider = magazineAmount / maxMagazineAmount;
    healthObj = healthBar;
    gunObj = gunBar;
    iconImg = iconSprite;

    // Owned whatever the stored state says; set before SetButtonLayout, which gives badges to
    // items not owned.
    if (inventoryType == Type::Included) state = true;
    if (isSelected && onSelectAction) onSelectAction(tabIndex, itemIndex, false);
    SetButtonLayout();
    CheckIsUnlocked();
}

// A previewed cell also has isSelected set, so tapping it again does nothing; its purchase comes
// from the page's button, which calls OnPurchaseBtnClick directly.
void InventoryItem::OnButtonClick() {
    if (isSelected) return;
    OnPurchaseBtnClick();
}

// The gold badge's sprite doubles as the plain background; without a gold badge the current
// background stays.
void InventoryItem::CloseBottomBadges() {
    for (auto& badge : inventoryBottomLayouts) badge.shown = false;
    if (InventoryBottomLayout* gold = GetLayout(Type::Gold)) backImg = gold->backSprite;
}

InventoryItem::InventoryBottomLayout* InventoryItem::GetLayout() {
    if (selectedLayout >= 0 && selectedLayout < static_cast<int32_t>(inventoryBottomLayouts.size()))
        return &inventoryBottomLayouts[static_cast<size_t>(selectedLayout)];
    return GetLayout(inventoryType);
}

InventoryItem::InventoryBottomLayout* InventoryItem::GetLayout(Type type) {
    for (auto& badge : inventoryBottomLayouts)
        if (badge.inventoryType == type) return &badge;
    return nullptr;
}

void InventoryItem::SetButtonLayout() {
    CloseBottomBadges();
    if (state) return;
    selectedLayout = -1;
    for (size_t k = 0; k < inventoryBottomLayouts.size(); ++k)
        if (inventoryBottomLayouts[k].inventoryType == inventoryType) {
            selectedLayout = static_cast<int32_t>(k);
            break;
        }
    if (InventoryBottomLayout* badge = GetLayout(); badge && selectedLayout >= 0) {
        badge->shown = true;
        backImg = badge->backSprite;
        badge->amountTxt = badge->prefix + std::to_string(amount) + badge->suffix;
    }
    // The page's purchase button prints the videos left too, so it is rebuilt along with the
    // badge.
    if (inventoryType == Type::Video)
        if (InventoryManager* screen = InventoryManager::instance()) screen->SetPurchaseButton(tabIndex);
    CheckLevel();
}

void InventoryItem::CheckLevel() {
    if (state || selectedLayout < 0) return;
    if (inventoryBottomLayouts[static_cast<size_t>(selectedLayout)].inventoryType != Type::Level) return;
    // An amount of 10 unlocks from level 10 on. The last argument is false: reaching the level
    // makes the item owned without asking to equip it.
    if (DataModel::CurrentLevel().Value() >= amount) AfterClickButtonCheck(true, false, false);
}

// Owned and premium items, and those unlocked by video or level, end with false. The price comes
// from the stored amounts, not the cell's copy, and a balance equal to it is enough.
void InventoryItem::CheckIsUnlocked() {
    isUnlocked = false;
    if (DataModel::InventoryStates().Item(tabIndex, itemIndex) || IsPremium(tabIndex, itemIndex)) return;
    const int32_t price = InventoryDataManager::GetSkinItemAmount(tabIndex, itemIndex);
    if (inventoryType == Type::Gold) isUnlocked = ResourceManager::GetGoldCount() >= price;
    if (inventoryType == Type::Diamond) isUnlocked = ResourceManager::GetDiamondCount() >= price;
}

void InventoryItem::OnPurchaseBtnClick() {
    // The price and the item owned land in one commit.
    engine::SaveBatch onePurchase;
    GameManager::PlayButtonClick();
    if (isSelected) {
        // The tab's preview is not an equip: the click then buys it.
        if (InventoryManager* screen = InventoryManager::instance())
            if (screen->FakeIndex(tabIndex) == itemIndex) isSelected = false;
    }
    bool isOpened = false;
    const bool isDecreased = false;
    bool waitForVideo = false;
    // For an owned item the click is an equip: isSelected sends AfterClickButtonCheck down its
    // select branch, and the cases below charge nothing because they test state.
    if (state) {
        isSelected = true;
        if (inventoryType == Type::Included) isOpened = true;
    }
    switch (inventoryType) {
        case Type::Gold:
            if (!state) {
                if (ResourceManager::GetGoldCount() < amount) {
                    Toast(Localizator::Localize(kTextNoGold, "You don't have enough gold!"));
                } else {
                    // Counts purchases, not gold: a skin for 500 adds 1 here, while the next line
                    // passes -500 as the change of balance.
                    DataModel::UsedGoldCount().SetValue(DataModel::UsedGoldCount().Value() + 1);
                    ResourceManager::SetGoldCount(-amount, "skin_ui");
                    isOpened = true;
                }
            }
            if (GameManager* game = GameManager::instance()) game->CheckUnlocksAndAvailables();
            break;
        case Type::Diamond:
            if (!state) {
                if (ResourceManager::GetDiamondCount() < amount) {
                    Toast(Localizator::Localize(kTextNoDiamonds, "You don't have enough diamonds!"));
                } else {
                    DataModel::UsedDiamondCount().SetValue(DataModel::UsedDiamondCount().Value() + 1);
                    ResourceManager::SetDiamondCount(-amount, "skin_ui");
                    isOpened = true;
                }
            }
            break;
        case Type::Video:
            if (!state) {
                waitForVideo = true;
                AmplitudeManager::LogAdEvent("main_menu", "unlock_skin", AdTypeParam::Rewarded);
                // A skip ticket stands in for the video; the ad manager counts its use (UsedSkipItCount).
                engine::Ref<InventoryItem> self(this);
                // The callback keeps a Ref instead of this, since the cell may be gone when the
                // video ends; the answer is then dropped.
                ZeltaSDK::AdManager::ShowRewarded(
                    [self](ZeltaSDK::RewardedResponse response) {
                        if (InventoryItem* cell = self.Get()) cell->OnRewardedAnswer(response.isRewardedCompleted);
                    },
                    1);
            }
            break;
        case Type::Level:
            if (!state) {
                // A locked level item only gets a message, such as "Reach Lvl. 10 to unlock this
                // item!" for amount 10 and an empty suffix. isOpened stays false, so nothing
                // unlocks.
                const InventoryBottomLayout* badge = GetLayout();
                // The level's word is the table's, in the language shown now.
                const std::string prefix = !badge ? ""
                                           : badge->inventoryType == Type::Level
                                               ? Localizator::Localize(kTextLevelShort, "Lvl.") + " "
                                               : badge->prefix;
                const std::string suffix = badge ? badge->suffix : "";
                Toast(Localizator::Localize(kTextLevelBefore, "Reach") + " " + prefix + std::to_string(amount) + suffix +
                      " " + Localizator::Localize(kTextLevelAfter, "to unlock this item!"));
            }
            break;
        case Type::Included: break;
    }
    if (!waitForVideo) AfterClickButtonCheck(isOpened, isDecreased, true);
    if (GameManager* game = GameManager::instance()) {
        game->CheckUnlocksAndAvailables();
        game->ResetPoliceAnimators();
    }
}

void InventoryItem::OnRewardedAnswer(bool completed) {
    if (!completed) {
        Toast(Localizator::Localize(kTextAdNotReady, "The video is not available right now. Please try again later."));
        return;
    }
    // The click's own batch ends when the click returns, so the countdown and a possible unlock
    // need one of their own.
    engine::SaveBatch oneUnlock;
    AfterClickButtonCheck(true, true, true);
}

// Shared last step of clicks, finished videos and level unlocks. A selected cell equips and stops
// there. Otherwise isDecreased means one video was counted, and willSelect asks the page to equip
// after a full unlock.
void InventoryItem::AfterClickButtonCheck(bool isOpened, bool isDecreased, bool willSelect) {
    if (isSelected) {
        if (onSelectAction) onSelectAction(tabIndex, itemIndex, false);
        OnSelectionChanged();
        return;
    }
    if (!isOpened) return;
    if (!isDecreased) {
        // A full unlock is marked on the cell before the callback, because OnUnlockEvent skips
        // onComplete when it equips. A counted video waits for OnCheckComplete instead, as the
        // item may still be locked.
        CloseBottomBadges();
        state = true;
        OnSelectionChanged();
    }
    if (onUnlockAction) {
        engine::Ref<InventoryItem> self(this);
        onUnlockAction(
            tabIndex, itemIndex, isDecreased,
            [self](bool newState, int32_t newAmount) {
                if (InventoryItem* cell = self.Get()) cell->OnCheckComplete(newState, newAmount);
            },
            willSelect);
    }
}

// Takes over what the page has stored. With three videos to watch, the first answer is (false, 2)
// and the badge is rebuilt to show 2; the third is (true, 0) and the badge goes.
void InventoryItem::OnCheckComplete(bool newState, int32_t newAmount) {
    state = newState;
    if (state) {
        OnSelectionChanged();
        CloseBottomBadges();
    } else {
        amount = newAmount;
        SetButtonLayout();
    }
}

void InventoryItem::OnSelectionChanged() {
    // Replaces this cell's tab alone: dog 4 is reported with the stored character, car and gun.
    // The stored dog may still be the old one, since an unlock reports before the page equips.
    const auto pick = [this](int32_t tab, int32_t persisted) { return tabIndex == tab ? itemIndex : persisted; };
    AmplitudeManager::InventoryChangeEvents(pick(0, DataModel::SelectedCharacter().Value()),
                                            pick(1, DataModel::SelectedDog().Value()),
                                            pick(2, DataModel::SelectedCar().Value()),
                                            pick(3, DataModel::SelectedGun().Value()));
}

std::string InventoryItem::BadgeText() const {
    for (const auto& badge : inventoryBottomLayouts)
        if (badge.shown) return badge.amountTxt;
    return {};
}
