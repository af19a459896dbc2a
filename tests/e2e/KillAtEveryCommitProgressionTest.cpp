// The progression's claims and purchases (a daily quest, the race's prize, a fence upgrade, an
// officer, an avatar) killed at every commit from the tap that starts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/KillAtEveryCommit.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// A returning save with these integers stored whether or not it holds them yet.
fs::path SaveWith(const fs::path& dir, const std::vector<std::pair<std::string, int>>& values) {
    const fs::path data = ReturningSave(dir);
    for (const auto& [key, value] : values) StoreInt(data, key, value);
    return data;
}

const std::vector<KilledAction> kActions = {
    // The first daily quest (one fine, 50 gold) done and not yet claimed.
    {"daily-quest",
     [](const fs::path& dir) {
         const fs::path data = SaveWith(dir, {{"CurrentLevel", 19}, {"GoldCount", 0}});
         StoreText(data, "QuestDatas", "1,0,0");
         return data;
     },
     ShippedConfig, "wait 8\ntap Canvas/HomeLayout/MainPage/QuestButton\nwait 1\n",
     "tap Canvas/Quests/QuestPanel/Items/Quest0/Claimable/ClaimButton\nwait 1\nquit\n",
     PurseAnd({"QuestDatas", "CompletedQuestAmount"})},
    // An hour into a race with its fifteen levels played: the player's bar leads, first place.
    {"race-first-place",
     [](const fs::path& dir) {
         const fs::path data = SaveWith(dir, {{"CurrentLevel", 19}, {"GoldCount", 0}, {"RaceEventStarted", 1},
                                              {"IsJoinedRace", 1}, {"PlayedLevelCount", 15}});
         StoreText(data, "RaceLastEnterTime", "3/10/2026 8:00:00 AM");
         return data;
     },
     ShippedConfig, "wait 8\ntap Canvas/HomeLayout/MainPage/RaceButton\nwait 1\n",
     "tap RaceCanvas/RacePanel/ClaimPanel/ClaimButton\nwait 3\nquit\n",
     PurseAnd({"RaceIndex", "IsJoinedRace", "RaceEventStarted"})},
    // The fence push (level 22): the speed's first level for 100 gold before the first push.
    {"fence-upgrade-gold",
     [](const fs::path& dir) {
         return SaveWith(dir, {{"IsAdActive", 0}, {"CurrentLevel", 22}, {"RankIndex", 1}, {"XP", 50}, {"GoldCount", 1000}});
     },
     ShippedConfig, "wait 8\ntap Canvas/HomeLayout/MainPage/PlayButton\nwait 4\n",
     "tap FenceUI/UpgradePanel/Speed/GoldButton\nwait 1\nquit\n",
     PurseAnd({"FenceLevelBuyedSpeed", "FenceLevelSpeedCostIndex"}), 1},
    // Officer 1 for 1200 gold.
    {"officer-gold",
     [](const fs::path& dir) { return SaveWith(dir, {{"CurrentLevel", 3}, {"GoldCount", 1500}}); },
     ShippedConfig,
     "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton1\nframes 5\n"
     "tap Canvas/HomeLayout/InventoryPage/InventoryTabs/TabButton1\nframes 3\n",
     "tap Canvas/HomeLayout/InventoryPage/TabPages/InventoryTab0/Cell1\nwait 1\nquit\n",
     PurseAnd({"InventoryStates", "UsedGoldCount"})},
    // Avatar 30, the first locked one, for 500 gold.
    {"avatar-gold",
     [](const fs::path& dir) { return SaveWith(dir, {{"CurrentLevel", 3}, {"GoldCount", 3000}}); },
     ShippedConfig,
     "wait 8\ntap Canvas/HomeLayout/MainPage/AvatarButton\nwait 1\n"
     "tap Canvas/HomeLayout/MainPage/AvatarScreen/Content/AvatarPage/Avatar30\nwait 1\n",
     "tap Canvas/HomeLayout/MainPage/AvatarScreen/BuyPanel/AvatarPanel/UnlockButton\nwait 1\nquit\n",
     PurseAnd({"UnlockedAvatars", "AvatarIndex"})},
};

class KillAtEveryCommitProgression : public ::testing::TestWithParam<KilledAction> {};

TEST_P(KillAtEveryCommitProgression, LeavesTheActionWholeOrNotAtAll) { KillAtEveryCommit(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Actions, KillAtEveryCommitProgression, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
