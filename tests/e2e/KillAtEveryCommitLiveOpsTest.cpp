// The live-ops rewards (the login calendar, the lucky spinner, the ad ladder and the skip ticket
// that pays a video step) killed at every commit from the tap that starts them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "support/KillAtEveryCommit.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The spinner's table: one 100-gold reward in every tier.
void OneRewardSpinner(nlohmann::json& config) {
    nlohmann::json tiers = nlohmann::json::array();
    for (int picks : {4, 2, 1, 1})
        tiers.push_back({{"picksPerDay", picks}, {"rewards", {{{"type", 0}, {"amount", 100}, {"weight", 1}, {"coinValue", 100}}}}});
    config["lucky_spinner_table"] = {{"tiers", tiers}};
}

const std::vector<KilledAction> kActions = {
    {"calendar",
     [](const fs::path& dir) {
         const fs::path data = ReturningSave(dir, {{"CurrentLevel", 2}, {"GoldCount", 0}});
         ForgetStored(data, "DailyRewardTimer");
         return data;
     },
     [](const fs::path& dir) { return WriteConfig(dir, [](nlohmann::json& c) { c.erase("daily_reward"); }); },
     "wait 8\ntap Canvas/HomeLayout/MainPage/DailyRewardButton\nwait 1\n",
     "tap Canvas/DailyAttendance/Popup/Content/NormalDays/Day1/Tap\nwait 2\n"
     "tap Canvas/DailyAttendance/Popup/Content/CloseButton\nwait 2\nquit\n",
     PurseAnd({"HasTakenDailyReward", "DailyRewardWillGivenRewardID", "DailyRewardTimer"})},
    {"spinner",
     [](const fs::path& dir) { return ReturningSave(dir, {{"CurrentLevel", 2}, {"GoldCount", 0}}); },
     [](const fs::path& dir) { return WriteConfig(dir, OneRewardSpinner); },
     "wait 8\ntap Canvas/HomeLayout/MainPage/LuckySpinnerGate/LuckySpinnerButton\nwait 1\n",
     "tap Canvas/LuckySpinner/Content/SpinButton\nwait 5\ntap Canvas/LuckySpinner/RewardPopup/Panel/Box/OkButton\n"
     "wait 2\nquit\n",
     PurseAnd({"LuckySpinnerSpinCount", "LuckySpinnerLastSpinTime", "LuckySpinnerUnpaidReward"})},
    // Closed while the wheel turns: the spin lands as it would have.
    {"spinner-closed-turning",
     [](const fs::path& dir) { return ReturningSave(dir, {{"CurrentLevel", 2}, {"GoldCount", 0}}); },
     [](const fs::path& dir) { return WriteConfig(dir, OneRewardSpinner); },
     "wait 8\ntap Canvas/HomeLayout/MainPage/LuckySpinnerGate/LuckySpinnerButton\nwait 1\n",
     "tap Canvas/LuckySpinner/Content/SpinButton\nwait 0.5\ntap Canvas/LuckySpinner/Content/CloseButton\nwait 2\nquit\n",
     PurseAnd({"LuckySpinnerSpinCount", "LuckySpinnerLastSpinTime", "LuckySpinnerUnpaidReward"})},
    {"ad-ladder-free-step",
     [](const fs::path& dir) { return ReturningSave(dir, {{"CurrentLevel", 5}, {"GoldCount", 0}}); },
     ShippedConfig,
     "wait 8\ntap Canvas/HomeLayout/MainPage/AdLadderButton\nwait 1\n",
     "tap Canvas/AdLadder/Body/Path/Step0/FreeButton\nwait 4.2\ntap Canvas/AdLadder/Body/CloseButton\nwait 1\nquit\n",
     PurseAnd({"adladder_CurrentIndex", "adladder_ClaimedCount"})},
    // The second step wants a video: a skip ticket pays for it.
    {"ad-ladder-ticket-step",
     [](const fs::path& dir) {
         return ReturningSave(dir, {{"CurrentLevel", 5}, {"GoldCount", 0}, {"OwnedSkipItCount", 2}});
     },
     ShippedConfig,
     "wait 8\ntap Canvas/HomeLayout/MainPage/AdLadderButton\nwait 1\n"
     "tap Canvas/AdLadder/Body/Path/Step0/FreeButton\nwait 4.2\n",
     "tap Canvas/AdLadder/Body/Path/Step1/AdButton\nwait 4.2\ntap Canvas/AdLadder/Body/CloseButton\nwait 1\nquit\n",
     PurseAnd({"adladder_CurrentIndex", "adladder_ClaimedCount", "UsedSkipItCount"})},
    // A spin recorded by an earlier run that died while its reward showed, paid as the game starts.
    {"spinner-unpaid-at-start",
     [](const fs::path& dir) {
         const fs::path data = ReturningSave(dir, {{"CurrentLevel", 2}, {"GoldCount", 0}});
         StoreText(data, "LuckySpinnerUnpaidReward", "0,100");
         return data;
     },
     ShippedConfig, "", "wait 8\nquit\n", PurseAnd({"LuckySpinnerUnpaidReward"})},
};

class KillAtEveryCommitLiveOps : public ::testing::TestWithParam<KilledAction> {};

TEST_P(KillAtEveryCommitLiveOps, LeavesTheActionWholeOrNotAtAll) { KillAtEveryCommit(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Actions, KillAtEveryCommitLiveOps, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
