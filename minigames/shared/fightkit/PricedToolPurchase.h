#pragma once
// How an owner arms a priced fight tool at the tap of its button: nothing while the tool's level
// lock holds; free while its daily-reward state is set (the state is consumed); else its gold price
// when the player can pay; else a rewarded video (toast 746 when it does not complete).
//
// One purchase at a time: from the tap until the tool is armed or the ad has answered, further taps
// do nothing, so a second tap can neither pay twice nor ask for a second video.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "flow/levels/VideoButtonState.h"
#include "liveops/DailyReward.h"

class MoneyRVChanger;

class PricedToolPurchase {
public:
    static constexpr int kVideoFailedToastId = 746;

    struct Tool {
        DailyReward::RewardType freeState = DailyReward::RewardType::Tazer;
        // The lock the owner's button view stored when it was drawn, never the remote rule read
        // afresh: a tool that was free then has none, so the press matches what the button shows.
        std::optional<VideoButtonState> levelLock;
        engine::Ref<MoneyRVChanger> price;
        std::string goldContext;  // e.g. "street_patrol_tazer_gold"
        std::string adReward;     // "tazer" or "peppergas"
    };

    // True while a lock holds the tool: the rule enabled by level and CurrentLevel below it.
    static bool IsLevelLocked(const std::optional<VideoButtonState>& lock);

    // Runs the rule; `arm` runs once when the tool may be used (at once, or when the ad completed).
    // Returns false when the tap did nothing (locked, or a purchase still pending).
    bool Start(const Tool& tool, std::function<void()> arm);
    bool busy() const { return *busy_; }

private:
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};
