// The fence push played through the real host from a script: a play of pushes and rests that runs
// out of time, the extension declined, the distance kept for the next fence play; a push without a
// rest that ends in a fall.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The values of the user property "max_fence_milestone", in the order sent, over all runs on the folder.
std::vector<int> MilestoneProperty(const fs::path& data) {
    std::vector<int> out;
    for (const auto& line : AnalyticsLines(data))
        if (line.value("type", "") == "user_property" && line.value("name", "") == "max_fence_milestone")
            out.push_back(line["value"].get<int>());
    return out;
}

// Level 22 of the shipped order is the fence push; the next one is level 29.
fs::path FenceSave(const fs::path& dir) {
    return ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 22}, {"RankIndex", 1}, {"XP", 50}, {"GoldCount", 0},
                               {"DiamondCount", 3}, {"CurrentBadgeAmount", 0}});
}

TEST(FencePushE2E, APlayOfPushesAndRestsRunsOutOfTimeAndKeepsTheDistance) {
    const fs::path dir = FreshDir("zelta-e2e-fence-time-up");
    const fs::path data = FenceSave(dir);
    const auto run = PlayScript(data, ScenarioScript("fence-hold-and-rest.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 7) << run.out;

    // A new player: the default row 0 (milestones every 50 units, 100m on the HUD), no gold for an upgrade.
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: fence level 0 | state wait | timer 00:30 | distance 0m/500m | stamina 10.0/10.0 | "
                                        "speed 1.00 | tutorial \"TAP TO START\" | milestones 100m 1 diamonds, 200m 20 gold, "
                                        "300m 5 badges, 400m 25 gold, 500m 1 diamonds | SPEED Lvl. 1 video FREE | "
                                        "STAMINA Lvl. 1 video FREE | gold 0"))
        << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "state play | timer 00:30 | distance 0m/500m | stamina 10.0/10.0 | speed 1.00 | "
                                        "tutorial \"HOLD TO PUSH\""))
        << Screen(run.out, 2);
    // 4 s at 5 units a second: 20 units (40m); stamina 10 - 0.05 - 4 x 2 = 1.95, below a fifth.
    EXPECT_TRUE(Has(Screen(run.out, 3), "timer 00:26 | distance 40m/500m | stamina 2.0/10.0 sweating | speed 1.00 | "
                                        "tutorial \"RELEASE TO REST\" | milestones 100m 1 diamonds, 200m 20 gold"))
        << Screen(run.out, 3);
    // Five pushes: 100 units. The 31 s run out in the last rest and the offer shows.
    const std::string offer = Screen(run.out, 5);
    EXPECT_TRUE(Has(offer, "state waiting for extension | timer 00:00 red | distance 200m/500m")) << offer;
    EXPECT_TRUE(Has(offer, "milestones 300m 5 badges, 400m 25 gold, 500m 1 diamonds | popup: more time? watch / no thanks")) << offer;
    EXPECT_TRUE(Has(offer, "Out of time! Watch a video for 15 more seconds?")) << offer;
    EXPECT_TRUE(Has(Screen(run.out, 6), "state win | timer 00:00 red | distance 200m/500m")) << Screen(run.out, 6);
    EXPECT_TRUE(Has(Screen(run.out, 6), "| \"TIME'S UP!\"")) << Screen(run.out, 6);
    EXPECT_FALSE(Has(Screen(run.out, 6), "panel SuccessPanel")) << "the panel waits 2 s";
    EXPECT_TRUE(Has(Screen(run.out, 7), "panel SuccessPanel")) << Screen(run.out, 7);

    // A time-up is a main-level success that keeps the fence level, its distance and the two
    // milestones paid (50: 1 diamond, 100: 20 gold).
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "23");
    EXPECT_EQ(StoredText(data, "FenceCurrentLevelIndex"), "0");
    EXPECT_EQ(StoredText(data, "FenceTravelledDistance"), "100");
    EXPECT_EQ(StoredText(data, "FenceThresholdIndex"), "2");
    EXPECT_EQ(StoredText(data, "GoldCount"), "20");
    EXPECT_EQ(StoredText(data, "DiamondCount"), "4");
    EXPECT_EQ(StoredText(data, "CurrentBadgeAmount"), "0");
    EXPECT_EQ(MilestoneProperty(data), (std::vector<int>{0, 1, 2})) << "the start's, then at each milestone";

    // The next fence level of the order goes on from 100 units, the two paid slots gone; the
    // panel's unclaimed 150 gold came with the start, enough for either upgrade now.
    SetStored(data, "CurrentLevel", 29);
    const auto again = PlayScript(data, ScenarioScript("fence-enter.txt"), 1, kScenarioNow);
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(again.out, "level: fence level 0 | state wait | timer 00:30 | distance 200m/500m | stamina 10.0/10.0 | "
                               "speed 1.00 | tutorial \"TAP TO START\" | milestones 300m 5 badges, 400m 25 gold, 500m 1 diamonds | "
                               "SPEED Lvl. 1 gold 100 | STAMINA Lvl. 1 gold 80 | gold 170"))
        << again.out;
    fs::remove_all(dir);
}

TEST(FencePushE2E, PushingOnEmptyStaminaForASecondFalls) {
    const fs::path dir = FreshDir("zelta-e2e-fence-fall");
    const fs::path data = FenceSave(dir);
    const auto run = PlayScript(data, ScenarioScript("fence-hold-to-exhaustion.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    // Empty after 4.975 s of pushing, fallen a second later.
    const std::string fall = Screen(run.out, 1);
    EXPECT_TRUE(Has(fall, "state fail | timer 00:25 | distance 60m/500m | stamina 0.0/10.0 sweating")) << fall;
    EXPECT_TRUE(Has(fall, "| \"OUT OF STAMINA!\" | officer Death")) << fall;
    EXPECT_FALSE(Has(Screen(run.out, 2), "panel FailPanel")) << "the panel waits 1.4 s: " << Screen(run.out, 2);
    const std::string panel = Screen(run.out, 3);
    ASSERT_TRUE(Has(panel, "panel FailPanel")) << panel;
    // One of the border headlines (the seed picks this one).
    EXPECT_TRUE(Has(panel, "text \"BORDER CHECK FAILS AGAIN!\"")) << panel;
    // Just under 6 s of pushing: 29.8 units, 60m on the HUD, stored in whole units.
    EXPECT_EQ(StoredText(data, "FenceTravelledDistance"), "29");
    EXPECT_EQ(StoredText(data, "FenceThresholdIndex"), "0");
    fs::remove_all(dir);
}

// The level line's distance: the HUD's whole metres pushed, of the end's.
std::string DistanceOf(const std::string& screen) {
    const auto at = screen.find("| distance ");
    if (at == std::string::npos) return "";
    return screen.substr(at + 11, screen.find(' ', at + 11) - at - 11);
}

TEST(FencePushE2E, TheDistanceRoundsAnExactHalfMetreUp) {
    const fs::path dir = FreshDir("zelta-e2e-fence-half-metre");
    const fs::path data = FenceSave(dir);
    StoreInt(data, "FenceLevelBuyedSpeed", 2);
    const auto run = PlayScript(data, ScenarioScript("fence-push-frame-by-frame.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "| speed 1.50 |")) << Screen(run.out, 1);
    // 5 units a second at speed 1.5 is a quarter metre a frame: each half reads as the next metre
    // up, odd and even alike.
    std::vector<std::string> metres;
    for (int i = 1; i <= 3; ++i) metres.push_back(DistanceOf(Screen(run.out, i)));
    EXPECT_EQ(metres, (std::vector<std::string>{"1m/500m", "2m/500m", "3m/500m"})) << run.out;
    fs::remove_all(dir);
}

TEST(FencePushE2E, RightAfterTheEndTheMilestoneSlotReadsAsShown) {
    const fs::path dir = FreshDir("zelta-e2e-fence-end");
    const fs::path data = FenceSave(dir);
    StoreInt(data, "FenceTravelledDistance", 249);
    StoreInt(data, "FenceThresholdIndex", 4);
    const auto run = PlayScript(data, ScenarioScript("fence-pass-the-end.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 2) << run.out;
    const std::string end = Screen(run.out, 1);
    // The level has moved on to row 1, but the last slot still shows row 0's diamond.
    EXPECT_TRUE(Has(end, "level: fence level 1 | state win")) << end;
    EXPECT_TRUE(Has(end, "| milestones 500m 1 diamonds |")) << end;
    EXPECT_FALSE(Has(end, "10 badges")) << end;
    EXPECT_EQ(StoredText(data, "FenceCurrentLevelIndex"), "1");
    fs::remove_all(dir);
}

}  // namespace
