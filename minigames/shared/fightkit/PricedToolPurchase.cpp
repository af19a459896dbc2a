/*
 * Decides how a tap on a priced tool is paid for, trying the free state, then gold, then a
 * rewarded video. The first two arm the tool before Start returns; the video arms it later, from
 * the ad's answer, and the busy flag turns further taps away until then.
 */
#include "minigames/shared/fightkit/PricedToolPurchase.h"

#include <utility>

#include "core/localization/Localizator.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

bool PricedToolPurchase::IsLevelLocked(const std::optional<VideoButtonState>& lock) {
    // The unlocking level itself is open: with leveltoActive 10, level 9 is locked and level 10 is
    // not.
    return lock && lock->btnLevelEnabled && ZeltaSDK::DataModel::CurrentLevel().Value() < lock->leveltoActive;
}

bool PricedToolPurchase::Start(const Tool& tool, std::function<void()> arm) {
    if (*busy_ || IsLevelLocked(tool.levelLock)) return false;
    auto* game = GameManager::instance();
    if (game && game->GetButtonState(tool.freeState)) {
        game->SetButtonState(tool.freeState, false);
        if (arm) arm();
        return true;
    }
    if (auto* price = tool.price.Get(); price && price->HasMoney()) {
        ResourceManager::SetGoldCount(-price->MoneyAmount, tool.goldContext);
        if (arm) arm();
        return true;
    }
    *busy_ = true;
    AmplitudeManager::LogAdEvent("get_items", tool.adReward, AdTypeParam::Rewarded);
    // The callback holds its own share of the flag, so it can clear it even if this purchase
    // object is gone when the ad answers.
    std::shared_ptr<bool> busy = busy_;
    ZeltaSDK::AdManager::ShowRewarded(
        [busy, arm = std::move(arm)](ZeltaSDK::RewardedResponse response) {
            *busy = false;
            if (response.isRewardedCompleted) {
                if (arm) arm();
            } else if (auto* toasts = InGameNotiManager::instance()) {
                toasts->ShowMessage(Localizator::Localize(kVideoFailedToastId, ""));
            }
        },
        1);
    // True here means the tap was accepted; the tool is not armed unless the video completes.
    return true;
}
