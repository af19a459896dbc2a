/*
 * Drives the purchase of one locked avatar or frame with gold, and the rewarded video that tops
 * the balance up. SetBuyPanel has to run first: it stores the index, the kind and the cost that
 * the redraw methods and the unlock button rely on afterwards. Unlocking checks price and balance,
 * writes ownership and selection, refreshes the avatar screen, and only then charges the gold. The
 * video path reports back later through a callback, which adds its reward and redraws the balance.
 */
#include "progression/BuyPanel.h"

#include <string>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "persistence/DataModel.h"
#include "progression/AvatarManager.h"
#include "progression/InventoryTabManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace {

void Toast(int32_t id, const char* fallback) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(id, fallback));
}

void CheckUnlocks() {
    if (GameManager* game = GameManager::instance()) game->CheckUnlocksAndAvailables();
}

// The price list's entry; a cell past the list costs nothing the player could pay, so it is refused.
int32_t PriceOf(const ZeltaSDK::ZeltaIntArray& costs, int32_t index, bool& known) {
    const auto& prices = costs.Value();
    known = prices && index >= 0 && index < static_cast<int32_t>(prices->size());
    return known ? (*prices)[static_cast<size_t>(index)] : 0;
}

}  // namespace

// An index without a price still fills the panel, with a cost of 0, but OnUnlockButtonEVENT looks
// the price up again and refuses it.
void BuyPanel::SetBuyPanel(int32_t cellIndex, bool avatar) {
    index = cellIndex;
    isAvatar = avatar;
    bool known = false;
    cost = PriceOf(isAvatar ? DataModel::AvatarCosts() : DataModel::FrameCosts(), index, known);
    if (!known)
        Zelta::Utils::ZeltaLogger::LogError("BuyPanel: no price for " + std::string(isAvatar ? "avatar " : "frame ") +
                                                std::to_string(index) + "; it cannot be bought.",
                                            this);
    SetCostText();
    UpdateMoney();
    DecidePanel();
}

void BuyPanel::SetCostText() {
    if (engine::UIText* text = costText.Get()) text->SetText(std::to_string(cost));
}

// The comparison is strict, so a balance equal to the cost counts as enough: 500 gold against a
// cost of 500 hides the object, 499 shows it.
void BuyPanel::DecidePanel() {
    if (engine::GameObject* shortOfGold = buyPanel.Get()) shortOfGold->SetActive(ResourceManager::GetGoldCount() < cost);
}

void BuyPanel::UpdateMoney() {
    const std::string gold = std::to_string(ResourceManager::GetGoldCount());
    for (const auto& balance : currentMoney)
        if (engine::UIText* text = balance.Get()) text->SetText(gold);
    if (engine::UIText* text = mainpageGold.Get()) text->SetText(gold);
}

void BuyPanel::OpenOne(bool isAd) {
    if (engine::GameObject* ad = adPanel.Get()) ad->SetActive(isAd);
}

void BuyPanel::OnUnlockButtonEVENT() {
    bool known = false;
    PriceOf(isAvatar ? DataModel::AvatarCosts() : DataModel::FrameCosts(), index, known);
    if (!known) {
        CheckUnlocks();
        return;
    }
    if (ResourceManager::GetGoldCount() < cost) {
        Toast(kTextNotEnoughGold, "You don't have enough gold!");
        CheckUnlocks();
        return;
    }
    // The unlock, the choice and the price land in one commit.
    engine::SaveBatch onePurchase;
    AvatarManager* avatars = avatarManager.Get();
    InventoryTabManager* tabs = tabManager.Get();
    std::string context;
    if (isAvatar) {
        // Ownership and choice are written before the tab and the list are told, so whatever they
        // read back from the saved data already has the new item.
        DataModel::UnlockedAvatars().SetItem(index, true);
        DataModel::AvatarIndex().SetValue(index);
        if (tabs) tabs->OnForceButtonClick(0);
        if (avatars) avatars->OnAvatarButtonItemClick(index);
        context = "buy_avatar";
    } else {
        DataModel::UnlockedFrames().SetItem(index, true);
        DataModel::FrameIndex().SetValue(index);
        if (tabs) tabs->OnForceButtonClick(1);
        if (avatars) avatars->OnFrameButtonItemClick(index);
        context = "buy_frame";
    }
    // SetGoldCount takes a change, not a new balance: a cost of 500 is passed as -500, and the
    // video reward as +250.
    ResourceManager::SetGoldCount(-cost, context);
    if (MainPageManager* mainPage = mainPageManager.Get()) mainPage->RefreshMoney();
    if (avatars) avatars->RefreshAvatar();
    UpdateMoney();
    // Hidden directly rather than through DecidePanel, which would compare what is left with the
    // price just paid: 600 gold minus 500 leaves 100, and the object would show again.
    if (engine::GameObject* shortOfGold = buyPanel.Get()) shortOfGold->SetActive(false);
    CheckUnlocks();
}

void BuyPanel::OnWatchAdButtonEVENT() {
    AmplitudeManager::LogAdEvent("main_menu", "coin", AdTypeParam::Rewarded);
    // The answer can arrive after the panel is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<BuyPanel> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (BuyPanel* panel = self.Get()) panel->OnVideoAnswer(response.isRewardedCompleted);
        },
        1);
    CheckUnlocks();
}

void BuyPanel::OnVideoAnswer(bool completed) {
    if (!completed) {
        Toast(kTextVideoNotReady, "The video is not available right now. Please try again later.");
        return;
    }
    ResourceManager::SetGoldCount(kVideoGold, "avatar_ui");
    UpdateMoney();
}

void BuyPanel::OnBuyButtonEVENT() {
    if (engine::GameObject* panel = avatarPanel.Get()) panel->SetActive(false);
}
