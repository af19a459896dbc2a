// The game flow around operations and the start, through the real host: the narrator's word belongs
// to the normal level on screen, a replayed stadium mission keeps its list closed, and the start's
// user properties reach analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The stadium scenarios' player: past both mission lists' unlocks, with the rank the missions need.
fs::path StadiumSave(const fs::path& dir) { return ReturningSave(dir, {{"CurrentLevel", 19}, {"RankIndex", 3}}); }

ProcessResult PlayWithoutRemoteValues(const fs::path& data, const std::string& script) {
    return RunHost({"--fixed-step", "--seed", "5", "--now", kScenarioNow, "--data-dir", data.string(), "--script",
                    ScenarioScript(script).string(), "--remote-config-fail"});
}

// The last value of each user property sent, over all runs on the folder.
nlohmann::json LastUserProperties(const fs::path& data) {
    nlohmann::json last = nlohmann::json::object();
    for (const auto& line : AnalyticsLines(data))
        if (line.value("type", "") == "user_property") last[line["name"].get<std::string>()] = line["value"];
    return last;
}

TEST(GameFlowE2E, AStadiumMissionOpensWithoutTheNarratorAndTheNextNormalLevelGetsItsIntroduction) {
    const fs::path dir = FreshDir("zelta-e2e-flow-narrator");
    const fs::path data = StadiumSave(dir);
    const auto run = PlayWithoutRemoteValues(data, "stadium-then-level-narrator.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 2) << run.out;

    const std::string mission = Screen(run.out, 1);
    EXPECT_TRUE(Has(mission, "scenes: MainSceneNew (active), stadium_jam\n")) << mission;
    EXPECT_TRUE(Has(mission, "level: stadium jam | LEVEL 1 |")) << mission;
    EXPECT_FALSE(Has(mission, "NarratorCanvas")) << "the street patrol's word over the seat puzzle: " << mission;

    // Level 19 of the order is a pull-over: its own introduction.
    const std::string level = Screen(run.out, 2);
    EXPECT_TRUE(Has(level, "scenes: MainSceneNew (active), Level_Pullover\n")) << level;
    EXPECT_TRUE(Has(level, "button \"CAPTAIN\" \"Speeders everywhere! Pull \\nthem over, check their \\npapers and "
                           "decide: ticket or \\nlet them go. \" (image captain_fold_arms) NarratorCanvas/View/SpeechBox: reachable"))
        << level;
    fs::remove_all(dir);
}

TEST(GameFlowE2E, AReplayedStadiumMissionPlaysAgainWithItsListClosed) {
    const fs::path dir = FreshDir("zelta-e2e-flow-replay");
    const fs::path data = StadiumSave(dir);
    // The second mission, on its second sub-level: three moves to spend.
    StoreInt(data, "StadCurrentMissionIndex", 1);
    StoreInt(data, "StadiumJamSubLevelIndex", 1);
    const auto run = PlayWithoutRemoteValues(data, "stadium-jam-budget-spent.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;

    const std::string panel = Screen(run.out, 5);
    EXPECT_TRUE(Has(panel, "panel FailPanel")) << panel;
    const std::string again = Screen(run.out, 6);
    EXPECT_TRUE(Has(again, "scenes: MainSceneNew (active), stadium_jam\n")) << again;
    EXPECT_TRUE(Has(again, "level: stadium jam | LEVEL 2 | moves left 3 |")) << again;
    EXPECT_FALSE(Has(again, "SwatMissionsList")) << "the mission list over the replayed level: " << again;
    EXPECT_TRUE(Has(again, "Canvas/CloseMiniEventButton: reachable")) << again;
    fs::remove_all(dir);
}

TEST(GameFlowE2E, TheStartsUserPropertiesReachAnalyticsOnceItHasStarted) {
    const fs::path dir = FreshDir("zelta-e2e-flow-start-properties");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 7}});
    StoreInt(data, "CurrentIslandIndex", 2);
    StoreInt(data, "FenceThresholdIndex", 3);
    StoreInt(data, "CurrentBadgeAmount", 40);
    const auto run = RunConsole(data, "wait 8\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const nlohmann::json sent = LastUserProperties(data);
    const nlohmann::json expected = {
        {"total_sessions", StoredInt(data, "TotalSessionCount")},
        {"nb_active_days", StoredInt(data, "NumberOfActiveDays")},
        {"current_badge_balance", 40},
        {"current_island_name", 2},
        {"current_island_number", "Las Vegas"},
        {"max_fence_milestone", 3},
    };
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(sent.value(name, nlohmann::json()), value) << name;
    fs::remove_all(dir);
}

TEST(GameFlowE2E, TapsDuringAnInterstitialDoNotReachThePanelUnderIt) {
    const fs::path dir = FreshDir("zelta-e2e-tap-during-interstitial");
    // Level 22 of the shipped order is the fence push; ads are on.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 22}, {"RankIndex", 1}, {"XP", 50}, {"GoldCount", 0}});
    const auto run = PlayScript(data, ScenarioScript("fence-next-level-during-ad.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "Canvas/SuccessPanel/Panel/Buttons/VideoButton: reachable")) << Screen(run.out, 1);

    // The ad lies over the whole game: the panel is listed as covered, and both taps land on it.
    const std::string ad = Screen(run.out, 2);
    EXPECT_TRUE(Has(ad, "canvas AdScreen (order 32400)")) << ad;
    EXPECT_TRUE(Has(ad, "canvas Canvas (order 0) covered by AdScreen/Ad: SuccessPanel, HomeLayout")) << ad;
    EXPECT_TRUE(Has(run.out, "> tap Canvas/SuccessPanel/Panel/Buttons/VideoButton\n"
                             "tap: the tap at 540 310 lands on AdScreen/Ad, which takes no tap\n"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "> tap NEXT LEVEL\ntap: the tap at 880 310 lands on AdScreen/Ad, which takes no tap\n")) << run.out;
    EXPECT_FALSE(Has(run.out, "ad: rewarded")) << "the video button was never reached: " << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 3), "canvas AdScreen")) << "still up until answered: " << Screen(run.out, 3);

    // Closed, the cover goes with it and the next level starts as the first tap asked.
    const std::string next = Screen(run.out, 4);
    EXPECT_FALSE(Has(next, "AdScreen")) << next;
    EXPECT_TRUE(Has(next, "scenes: MainSceneNew (active), Level_CarCops")) << next;
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "23");
    fs::remove_all(dir);
}

}  // namespace
