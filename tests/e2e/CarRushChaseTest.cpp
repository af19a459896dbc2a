// The car rush through the real host, entered as a player enters it: a pull-over whose driver
// flees at the arrest, the chase choice's car rush button. Two swerves into traffic, then the
// catch: the claim pays the chase's rewards lowered by both contacts. Never driven after the tap,
// the police car is left behind and the chase is lost in slow motion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ChaseStatusLines.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

TEST(CarRushE2E, TwoTrafficContactsThenTheCatchPayAThirdOfTheRewards) {
    const fs::path dir = FreshDir("zelta-e2e-car-rush");
    // A night-shift pull-over whose runner flees at the arrest; the script takes this chase's button.
    const ChaseFlight flight = PlayPullOverFlight(dir, "car-rush-two-contacts.txt");
    const fs::path& data = flight.data;
    const ProcessResult& run = flight.result;
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 6) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "button \"CHASE BY CAR\" Canvas/EndGameSelection/Panel/ChaseButton0: reachable"))
        << Screen(out, 1);
    const std::string wait = Screen(out, 2);
    EXPECT_TRUE(Has(wait, "scenes: MainSceneNew (active), Chase_CarRush\n")) << "the pull-over is gone: " << wait;
    EXPECT_TRUE(Has(wait, "level: car rush | state wait | tap to play | speed 0.0/30")) << wait;
    EXPECT_TRUE(Has(wait, "text \"TAP TO PLAY\"")) << wait;
    const std::string swerved = Screen(out, 3);
    EXPECT_TRUE(Has(swerved, "level: car rush | state play | tutorial: hold to speed up, drag to steer")) << swerved;
    EXPECT_TRUE(Has(swerved, "| crashes 2")) << swerved;
    EXPECT_TRUE(Has(swerved, "text \"HOLD TO SPEED UP\"")) << swerved;
    EXPECT_TRUE(Has(Screen(out, 4), "level: car rush | state finished |")) << Screen(out, 4);
    EXPECT_TRUE(Has(Screen(out, 4), "| crashes 2 | ended: won 0.34")) << Screen(out, 4);
    EXPECT_TRUE(Has(out, "log: Game Succcess")) << out;
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});

    const std::string panel = Screen(out, 5);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), "51");
    EXPECT_EQ(Section(panel, "RozetSection"), "17");
    EXPECT_FALSE(Has(panel, "Chase_CarRush")) << "unloaded behind the panel: " << panel;
    EXPECT_TRUE(Has(Screen(out, 6), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 6);

    // The returning save starts from zero balances: 150, 20, 1 and 50 at 0.34.
    EXPECT_EQ(StoredInt(data, "GoldCount"), 51);
    EXPECT_EQ(StoredInt(data, "XP"), 6);
    EXPECT_EQ(StoredInt(data, "DiamondCount"), 0);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 17);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 1);
    EXPECT_EQ(StoredInt(data, "ChaseLevelIndex"), -1);
    fs::remove_all(dir);
}


TEST(CarRushE2E, NeverDrivenThePoliceCarIsLeftBehindAndTheChaseIsLostInSlowMotion) {
#ifndef ZELTA_DEVELOPER_BUILD
    GTEST_SKIP() << "starts its level with the developer command play, which only a developer build has";
#endif

    const fs::path dir = FreshDir("zelta-e2e-car-rush-lost");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"ChaseLevelIndex", 0}});
    const auto run = PlayScript(data, ScenarioScript("car-rush-left-behind.txt"), 5, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 6) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "level: car rush | state wait | tap to play")) << Screen(out, 1);
    EXPECT_TRUE(Has(Screen(out, 2), "level: car rush | state play |")) << Screen(out, 2);
    EXPECT_TRUE(Has(Screen(out, 2), "| fleeing car to the finish 17% |")) << Screen(out, 2);
    const std::string lost = Screen(out, 3);
    EXPECT_TRUE(Has(lost, "level: car rush | state failed |")) << lost;
    EXPECT_TRUE(Has(lost, "| fleeing car to the finish 100% |")) << lost;
    EXPECT_TRUE(Has(lost, "| ended: lost")) << lost;
    EXPECT_TRUE(Has(out, "log: Game Ended Cuz Finished")) << out;
    // Slowed down, the result routine and the ad still come; the level is still behind the ad.
    EXPECT_TRUE(Has(Screen(out, 4), "ad on screen: interstitial")) << Screen(out, 4);
    EXPECT_TRUE(Has(Screen(out, 4), "| state failed |")) << Screen(out, 4);
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});
    const std::string panel = Screen(out, 5);
    ASSERT_TRUE(Has(panel, "panel FailPanel")) << panel;
    EXPECT_FALSE(Has(panel, "Chase_CarRush")) << "unloaded behind the panel: " << panel;
    EXPECT_TRUE(Has(Screen(out, 6), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 6);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 3) << "a lost car rush leaves the level as it was";
    EXPECT_EQ(StoredInt(data, "ChaseLevelIndex"), -1);
    fs::remove_all(dir);
}

}  // namespace
