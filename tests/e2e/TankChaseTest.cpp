// The tank chase through the real host, entered as a player enters it: a pull-over whose driver
// flees at the arrest, the chase choice's tank button. Left alone, the car reaches the finish and
// the fail panel shows a tank headline, the tank having rammed the traffic it overtook; three aimed
// shots win and the claim pays the chase's rewards. Either way the chase's bookkeeping is cleared in
// the stored save, and no level line shows a figure a player could not meet.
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

TEST(TankChaseE2E, LeftAloneTheCarReachesTheFinishAndTheFailPanelShowsATankHeadline) {
    const fs::path dir = FreshDir("zelta-e2e-tank-idle");
    const ChaseFlight run = PlayPullOverFlight(dir, "tank-chase-idle.txt");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 5) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "button \"CHASE BY TANK\" Canvas/EndGameSelection/Panel/ChaseButton1: reachable"))
        << Screen(out, 1);
    const std::string chase = Screen(out, 2);
    EXPECT_TRUE(Has(chase, "scenes: MainSceneNew (active), Chase_Tank\n")) << "the pull-over is gone: " << chase;
    EXPECT_TRUE(Has(chase, "level: tank chase | state none | tutorial: drag to aim, release to fire")) << chase;
    EXPECT_TRUE(Has(chase, "text \"Drag to aim, release to fire!\"")) << chase;
    const std::string lost = Screen(out, 3);
    EXPECT_TRUE(Has(lost, "level: tank chase | state fail |")) << lost;
    EXPECT_TRUE(Has(lost, "| ended: lost")) << lost;
    // The broad tank overtook the first wave of traffic and rammed a car aside on its way.
    EXPECT_TRUE(Has(lost, "hit by the tank")) << lost;
    EXPECT_TRUE(Has(out, "log: Game Failed")) << out;
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});

    const std::string panel = Screen(out, 4);
    ASSERT_TRUE(Has(panel, "panel FailPanel")) << panel;
    // One of the tank headlines (the seed picks this one).
    EXPECT_TRUE(Has(panel, "text \"TANK CHASE FLATTENS THE CITY!\"")) << panel;
    EXPECT_FALSE(Has(panel, "Chase_Tank")) << "unloaded behind the panel: " << panel;
    EXPECT_TRUE(Has(Screen(out, 5), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 5);
    // Lost at level 0: the level becomes 1; the chase bookkeeping is cleared.
    EXPECT_EQ(StoredInt(run.data, "CurrentLevel"), 1);
    EXPECT_EQ(StoredInt(run.data, "ChaseLevelIndex"), -1);
    fs::remove_all(dir);
}

TEST(TankChaseE2E, ThreeAimedShotsWinAndTheClaimPaysTheChasesRewards) {
    const fs::path dir = FreshDir("zelta-e2e-tank-win");
    const ChaseFlight run = PlayPullOverFlight(dir, "tank-chase-three-hits.txt");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 5) << out;
    const std::string won = Screen(out, 3);
    EXPECT_TRUE(Has(won, "| health 0/100 |")) << "three hits of 34 leave it empty: " << won;
    EXPECT_TRUE(Has(won, "level: tank chase | state win |")) << won;
    EXPECT_TRUE(Has(won, "| ended: won")) << won;
    EXPECT_EQ(std::string::npos, out.find("log: Game Failed")) << out;
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});

    const std::string panel = Screen(out, 4);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), "150");
    EXPECT_EQ(Section(panel, "DiamondSection"), "1");
    EXPECT_EQ(Section(panel, "RozetSection"), "50");
    EXPECT_TRUE(Has(Screen(out, 5), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 5);

    // The returning save starts from zero balances.
    EXPECT_EQ(StoredInt(run.data, "GoldCount"), 150);
    EXPECT_EQ(StoredInt(run.data, "XP"), 20);
    EXPECT_EQ(StoredInt(run.data, "DiamondCount"), 1);
    EXPECT_EQ(StoredInt(run.data, "CurrentBadgeAmount"), 50);
    EXPECT_EQ(StoredInt(run.data, "CurrentLevel"), 1);
    EXPECT_EQ(StoredInt(run.data, "ChaseLevelIndex"), -1);
    fs::remove_all(dir);
}

}  // namespace
