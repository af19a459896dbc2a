// The car rush through the real host, entered as a player enters it: a pull-over whose driver
// flees at the arrest, the chase choice's car rush button. Two swerves into traffic, then the
// catch: the claim pays the chase's rewards lowered by both contacts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    EXPECT_TRUE(Has(Screen(out, 4), "| crashes 2 | ended: won 0.34")) << Screen(out, 4);
    EXPECT_TRUE(Has(out, "log: Game Succcess")) << out;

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

}  // namespace
