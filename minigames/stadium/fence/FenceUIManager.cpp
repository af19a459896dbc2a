/*
 * Drives the fence push's HUD and sells its two upgrades. Milestone slots are filled from the
 * level's row and rewards, and the persisted threshold index decides which of them still show.
 * Both purchase paths work only while the game waits to start: they raise a stored level, redraw
 * the buttons and then notify the push controller. Button state is recomputed from stored values
 * and the gold count on every redraw, so SetButtons has to follow any change to either.
 */
#include "minigames/stadium/fence/FenceUIManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FenceLevelManager.h"
#include "minigames/stadium/fence/FencePushController.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace FenceLevel {

using Zelta::Utils::ZeltaLogger;

namespace {
// Skips the call when the object is already in the wanted state, so repeated HUD refreshes don't
// toggle it again; a null reference is ignored.
void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go && go->activeSelf() != value) go->SetActive(value);
}
void Say(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (text) text->SetText(value);
}
std::string Text(int32_t id) { return Localizator::Localize(id, ""); }
void Toast(int32_t id) {
    if (auto* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Text(id));
}
// Index 0 is speed and anything else is stamina, matching the order of upgradeUI.buttons. The
// returned reference is to the stored value itself, so SetValue on it changes the saved level.
ZeltaSDK::ZeltaInt& Bought(int32_t index) {
    return index == 0 ? FencePushData::FenceLevelBuyedSpeed() : FencePushData::FenceLevelBuyedStamina();
}
// Kept apart from the bought level because a video raises the level without moving the price:
// after two purchases with gold and one video the level count is 3 but the cost index is 2.
ZeltaSDK::ZeltaInt& CostIndex(int32_t index) {
    return index == 0 ? FencePushData::FenceLevelSpeedCostIndex() : FencePushData::FenceLevelStaminaCostIndex();
}
}  // namespace

void FenceUIManager::Start() {
    UpdateGoldAmount();
    SetTreshold();
    // Slots below the stored index were already paid and stay hidden: with an index of 2, slots 0
    // and 1 are off and slot 2 is the next to earn.
    const int32_t paid = FencePushData::FenceThresholdIndex().Value();
    for (size_t i = 0; i < rewardParents.size(); ++i)
        if (auto* slot = rewardParents[i].Get()) slot->gameObject().SetActive(static_cast<int32_t>(i) >= paid);
}

// Fills each slot by index from three parallel lists, each checked for length because they may be
// shorter than rewardParents. A slot without a reward gets an empty amount, which ShownReward
// reads as no reward.
void FenceUIManager::SetTreshold() {
    const FenceLevelManager::Row row = FenceLevelManager::GetCurrentLevel();
    for (size_t i = 0; i < rewardParents.size(); ++i) {
        const auto reward = FenceLevelManager::RewardAt(static_cast<int32_t>(i));
        if (i < rewardAmount.size()) Say(rewardAmount[i], reward ? std::to_string(reward->amount) : "");
        if (i < rewardIcons.size() && rewardIcons[i] && reward) {
            const auto type = static_cast<size_t>(reward->rewardType);
            if (type < rewardSprites.size()) rewardIcons[i]->sprite = rewardSprites[type];
        }
        // Level units are doubled into metres, so a row value of 15 reads "30m"; the 64-bit
        // product keeps a large value from overflowing.
        if (i < meterInfo.size() && i < row.size()) Say(meterInfo[i], std::to_string(2 * static_cast<int64_t>(row[i])) + "m");
    }
}

// Reads the reward back from the widgets instead of the level data, reversing SetTreshold: the
// icon's position in rewardSprites gives the type, the text gives the amount. If two types shared
// a sprite, the lower one would be returned.
std::optional<FenceRewardData> FenceUIManager::ShownReward(size_t i) const {
    const engine::UIText* amount = i < rewardAmount.size() ? rewardAmount[i].Get() : nullptr;
    const engine::Image* icon = i < rewardIcons.size() ? rewardIcons[i].Get() : nullptr;
    if (!amount || !icon || amount->text().empty()) return std::nullopt;
    const auto sprite = std::find(rewardSprites.begin(), rewardSprites.end(), icon->sprite);
    if (sprite == rewardSprites.end()) return std::nullopt;
    FenceRewardData shown;
    shown.rewardType = static_cast<FenceRewardType>(sprite - rewardSprites.begin());
    // stoi throws on text that doesn't start with a number and on one too large for an int; either
    // counts as no reward.
    try {
        shown.amount = std::stoi(amount->text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return shown;
}

// Switches between the waiting HUD (true) and the playing HUD (false). The hold hint is only
// turned on here, when play begins; passing true leaves it as it was. Both buttons are redrawn so
// that prices and affordability match the current gold.
void FenceUIManager::SetGameUI(bool isStart) {
    if (deathInfo) deathInfo->gameObject().SetActive(false);
    Show(tapTutorial, isStart);
    Say(tapTutorialMessage, Text(kTapText));
    Show(upgradeUI.upgradePanel, isStart);
    Show(goldPanel, isStart);
    UpdateGoldAmount();
    if (!isStart) SetHoldTutorial(true);
    SetReleaseTutorial(false);
    SetButtons(0);
    SetButtons(1);
}

void FenceUIManager::StartGame() {
    FenceGameManager* game = FenceGameManager::instance();
    // A tap outside Wait is ignored, so a second tap can't start a running play again.
    if (!game || !game->IsThatState(FenceGameState::Wait)) return;
    game->StartGame();
    SetGameUI(false);
}

// Both parts are floored, so 75.9 seconds reads "01:15"; time below zero reads "00:00".
std::string FenceUIManager::TimerText(float leftTime) {
    const float t = std::max(0.0f, leftTime);
    return fmt::format("{:02}:{:02}", static_cast<int>(std::floor(t / 60.0f)), static_cast<int>(std::floor(std::fmod(t, 60.0f))));
}

void FenceUIManager::SetTimer(float leftTime) {
    if (!timer) return;
    timer->SetText(TimerText(leftTime));
    // The colour follows the exact time, not the floored text: 6.5 shows "00:06" in green, 6.0
    // shows the same text in red.
    timer->color = leftTime > 6.0f ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
}

std::string FenceUIManager::MetresText(float dist) {
    // Whole metres with halves rounded away from zero, as the HUD's number format does; the float
    // is rounded itself so an exact half never falls to the even neighbour.
    return fmt::format("{:.0f}m", std::round(2.0f * dist));
}

void FenceUIManager::UpdateDistance(float dist) { Say(distance, MetresText(dist)); }

void FenceUIManager::SetProgressBar(float currentValue, float startValue, float targetValue) {
    if (!progressBar) return;
    // An empty range would divide by zero: the bar reads full.
    const float range = targetValue - startValue;
    // Start 10, target 30 and current 15 fill a quarter of the bar. Values outside the range are
    // passed on unclamped.
    progressBar->SetFillAmount(range > 0.0f ? (currentValue - startValue) / range : 1.0f);
}

void FenceUIManager::SetHoldTutorial(bool show) {
    Say(holdTutorialMessage, Text(kHoldText));
    Show(holdTutorial, show);
}

void FenceUIManager::SetReleaseTutorial(bool show) {
    Say(releaseTutorialMessage, Text(kReleaseText));
    Show(releaseTutorial, show);
}

void FenceUIManager::OpenDeathInfo(bool isTimeUp) {
    if (!deathInfo) return;
    deathInfo->gameObject().SetActive(true);
    deathInfo->SetText(Text(isTimeUp ? kTimeUpText : kStaminaDeathText));
}

void FenceUIManager::UpdateGoldAmount() { Say(goldInfo, std::to_string(ResourceManager::GetGoldCount())); }

// Only animates the slot; no reward is credited here. It takes the slot at the stored index, the
// first one Start leaves visible, so the index must still name the slot being paid when this is
// called.
void FenceUIManager::GiveThresholdReward() {
    const int32_t i = FencePushData::FenceThresholdIndex().Value();
    if (i < 0 || static_cast<size_t>(i) >= rewardParents.size() || !rewardParents[static_cast<size_t>(i)]) return;
    engine::Ref<engine::RectTransform> slot = rewardParents[static_cast<size_t>(i)];
    engine::Tweens::Scale(*slot, 3.0f, 0.4f);
    const engine::Vector2 from = slot->anchoredPosition();
    // The slot grows to triple size while moving to (0, 300), both over 0.4 seconds. The lambdas
    // hold a Ref and test it on each use, since the slot may be destroyed mid-tween; the getter
    // then falls back to the captured start position.
    engine::Tweens::To([slot, from] { return slot ? slot->anchoredPosition() : from; },
                       [slot](engine::Vector2 v) {
                           if (slot) slot->SetAnchoredPosition(v);
                       },
                       engine::Vector2(0, 300), 0.4f)
        .SetTarget(*slot)
        .OnComplete([self = engine::Ref<FenceUIManager>(this), slot] {
            if (!self || !slot) return;
            // Holds the enlarged slot for another 0.4 seconds before hiding it, and checks it
            // again because it may go away during the wait.
            self->StartCoroutine(MHelper::DelayedAction(0.4f, [slot] {
                if (slot) slot->gameObject().SetActive(false);
            }));
        });
}

// An index outside the buttons and an empty price list both cost 0, and only the second is logged.
int32_t FenceUIManager::GetCost(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= upgradeUI.buttons.size()) return 0;
    const auto& prices = upgradeUI.buttons[static_cast<size_t>(index)].upgradeCost;
    if (prices.empty()) {
        ZeltaLogger::LogWarning("Fence: upgrade " + std::to_string(index) + " has no price list; it costs nothing.");
        return 0;
    }
    // Clamping makes the last price repeat for ever: with prices 50, 100, 200 a cost index of 5
    // still gives 200.
    const int32_t k = std::clamp(CostIndex(index).Value(), 0, static_cast<int32_t>(prices.size()) - 1);
    return prices[static_cast<size_t>(k)];
}

void FenceUIManager::SetButtons(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= upgradeUI.buttons.size()) return;
    FenceUpgradeButtons& b = upgradeUI.buttons[static_cast<size_t>(index)];
    const std::string type = Text(index == 0 ? kSpeedText : kStaminaText);
    Say(b.typeName, type);
    Say(b.typeNameAd, type);
    // The label counts from one, so with nothing bought it reads "Lvl. 1".
    const std::string level = "Lvl. " + std::to_string(Bought(index).Value() + 1);
    Say(b.level, level);
    Say(b.levelAd, level);
    const int32_t price = GetCost(index);
    // Exactly one version of the button shows: the priced one when the gold covers the cost,
    // equality included, otherwise the video one.
    const bool afford = ResourceManager::GetGoldCount() >= price;
    Show(b.currencyVersion, afford);
    Show(b.adVersion, !afford);
    if (afford)
        Say(b.cost, std::to_string(price));
    else
        Say(b.costAd, Text(kFreeText));
}

void FenceUIManager::UpgradeStatsWithCurrency(int32_t index) {
    FenceGameManager* game = FenceGameManager::instance();
    // With no game manager the purchase goes through; with one, it must be in Wait, so stats can't
    // change during a play.
    if (game && !game->IsThatState(FenceGameState::Wait)) return;
    // Read before the cost index moves, so the amount taken is the one the button showed.
    const int32_t price = GetCost(index);
    if (ResourceManager::GetGoldCount() < price) {
        Toast(kNotEnoughGoldText);
        return;
    }
    // The price and the level bought land in one commit.
    engine::SaveBatch onePurchase;
    // The amount is passed as a negative change, not as the new total.
    ResourceManager::SetGoldCount(-price, "fence_level_upgrade");
    Bought(index).SetValue(Bought(index).Value() + 1);
    CostIndex(index).SetValue(CostIndex(index).Value() + 1);
    // Both are redrawn because the gold spent can push the other upgrade out of reach and turn it
    // into its video version.
    SetButtons(0);
    SetButtons(1);
    UpdateGoldAmount();
    AfterUpgrade();
}

void FenceUIManager::UpgradeStatsWithAd(int32_t index) {
    FenceGameManager* game = FenceGameManager::instance();
    if (game && !game->IsThatState(FenceGameState::Wait)) return;
    AmplitudeManager::LogAdEvent("fence_upgrade", index == 0 ? "speed" : "stamina", AdTypeParam::Rewarded);
    // The answer arrives after this method may have returned, so the callback holds a Ref and
    // tests it instead of using a bare this.
    engine::Ref<FenceUIManager> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self, index](ZeltaSDK::RewardedResponse response) {
            if (!self) return;
            // The level rises only for a video watched to the end; otherwise the player gets a
            // message and nothing changes.
            if (!response.isRewardedCompleted) {
                Toast(kVideoFailedText);
                return;
            }
            Bought(index).SetValue(Bought(index).Value() + 1);
            // No gold was spent, so the other button can't have changed and only this one is
            // redrawn.
            self->SetButtons(index);
            self->AfterUpgrade();
        },
        1);
}

// Called once the new level is stored, so the push controller can read it when it updates.
void FenceUIManager::AfterUpgrade() {
    if (auto* push = pushController.Get()) push->UpdateWhenBuyed();
}

// Moves in the late pass, so a target moved during Update is followed in the same frame. Without a
// target the object stays put.
void FollowObject::LateUpdate() {
    if (engine::Transform* target = followTarget.Get()) transform().SetPosition(target->position() + followOffset);
}

}  // namespace FenceLevel

namespace FenceLevel {
void FollowObject::SetFollowTarget(engine::Transform* target) { followTarget = engine::Ref<engine::Transform>(target); }
}  // namespace FenceLevel
