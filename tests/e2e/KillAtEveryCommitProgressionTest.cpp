// The progression's claims and purchases (a daily quest, the race's prize, a won level and a tribune
// operation claimed, a fence upgrade, an officer, an avatar, an island area, a rank-up's reward)
// killed at every commit from the tap that starts them.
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
    // The car-ticket street (level 27) from the towed car's win to the claim and its fly-ins.
    {"level-won-and-claimed",
     [](const fs::path& dir) {
         return SaveWith(dir, {{"CurrentLevel", 27}, {"IsAdActive", 0}, {"GoldCount", 300}, {"CarTicketLevelData", 0}});
     },
     ShippedConfig,
     "wait 8\ntap Canvas/HomeLayout/MainPage/PlayButton\nwait 3\ntap NarratorCanvas/View/SpeechBox\nwait 1\n"
     "press 540 960\nrelease\nwait 6\ntap TICKET\nwait 2.5\ntap DECLINE\nwait 12\ntap LET GO\nwait 10\ntap TOW\nwait 1\n",
     "wait 9\ntap CLAIM\nwait 5\nquit\n", PurseAnd({"CurrentLevel", "UnclaimedLevelRewards"}), 1,
     // Killed while the panel shows, the next start grants its rewards as shown.
     "wait 9\n"},
    // The first tribune operation from its last seat to the claim.
    {"tribune-claim",
     [](const fs::path& dir) {
         const fs::path data = SaveWith(dir, {{"IsAdActive", 0}, {"CurrentLevel", 2}});
         StoreText(data, "IsCaptainShowedLevels", "1,0,1,1,0,1,1,0,0,0,0,0,0,0");
         return data;
     },
     ShippedConfig,
     "wait 8\ntap Canvas/HomeLayout/MainPage/TribuneButton\nwait 1\n"
     "tap TribuneCanvas/TribuneList/TribuneMissions/Missions/Mission0/PlayButton\nwait 4\n"
     "press 286 994\nrelease\nwait 0.5\npress 292 1059\nrelease\npress 788 1059\nrelease\npress 160 1121\nrelease\n"
     "press 304 1180\nrelease\npress 441 1237\nrelease\npress 837 1237\nrelease\npress 445 1342\nrelease\n"
     "press 572 1342\nrelease\n",
     "press 824 1342\nrelease\nwait 1.5\ntap Canvas/SuccessPanel/Panel/Buttons/ClaimButton\nwait 4\nquit\n",
     PurseAnd({"TribuneCurrentMissionIndex"}), 3, "press 824 1342\nrelease\nwait 1.5\n"},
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
    // The last badge of the first island's last area: the island done, the next one current.
    {"island-last-badge",
     [](const fs::path& dir) {
         return SaveWith(dir, {{"CurrentLevel", 3}, {"CurrentBadgeAmount", 1}, {"CurrentAreaIndex", 4},
                               {"CurrentAreaPriceGiven", 39}});
     },
     ShippedConfig, "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton3\nwait 2\n",
     "press 540 900\nhold 0.5\nwait 4\nquit\n",
     PurseAnd({"CurrentCupsAmount", "UsedBadgeAmount", "CurrentIslandIndex", "CurrentAreaIndex", "CurrentAreaPriceGiven"}),
     11, {},
     // The area paid to its last badge is closed when the island is next opened.
     "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton3\nwait 2\nquit\n"},
    // A rank-up ceremony owed by an earlier run, shown at the start: its reward and its end together.
    {"rank-up-reward",
     [](const fs::path& dir) { return SaveWith(dir, {{"CurrentLevel", 3}, {"GoldCount", 0}, {"RankUpCeremoniesOwed", 1}}); },
     ShippedConfig, "wait 8\n", "tap RankUpCanvas/RankUpScreen/RewardButton\nwait 1\nquit\n",
     PurseAnd({"RankUpCeremoniesOwed"})},
    // A won level's rewards left unclaimed by an earlier run, granted as the game starts.
    {"deferred-grant-at-start",
     [](const fs::path& dir) {
         const fs::path data = SaveWith(dir, {{"CurrentLevel", 3}, {"GoldCount", 0}});
         StoreText(data, "UnclaimedLevelRewards", "150,1,10,50");
         return data;
     },
     ShippedConfig, "", "wait 8\nquit\n", PurseAnd({"UnclaimedLevelRewards"})},
};

class KillAtEveryCommitProgression : public ::testing::TestWithParam<KilledAction> {};

TEST_P(KillAtEveryCommitProgression, LeavesTheActionWholeOrNotAtAll) { KillAtEveryCommit(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Actions, KillAtEveryCommitProgression, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
