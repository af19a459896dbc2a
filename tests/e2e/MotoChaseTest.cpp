// The motorcycle chase through the real host. The chase choice has no button for it, so the
// developer command `play` starts it as a chase: a tap starts the ride, a hold brings the police
// bike up to the fleeing one and keeps him in the catch zone until the meter is full; the success
// panel's claim pays and the main page comes back.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(MotoChaseE2E, AHoldUntilTheMeterFillsWinsAndTheClaimLeadsBackToTheMainPage) {
    const fs::path dir = FreshDir("zelta-e2e-moto-hold");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 4}, {"ChaseLevelIndex", 1}});
    const auto run = PlayScript(data, ScenarioScript("moto-chase-hold.txt"), 5, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    EXPECT_TRUE(Has(out, "play: Chase_Motorcycle as a chase")) << out;
    ASSERT_EQ(ScreenCount(out), 5) << out;

    const std::string waiting = Screen(out, 1);
    EXPECT_TRUE(Has(waiting, "scenes: MainSceneNew (active), Chase_Motorcycle\n")) << waiting;
    EXPECT_TRUE(Has(waiting, "level: motorcycle chase | state wait | tap to play")) << waiting;
    EXPECT_TRUE(Has(waiting, "text \"TAP TO PLAY\"")) << waiting;

    const std::string riding = Screen(out, 2);
    EXPECT_TRUE(Has(riding, "level: motorcycle chase | state play | tutorial: drag to steer")) << riding;
    EXPECT_TRUE(Has(riding, "text \"SWIPE TO MOVE\"")) << riding;
    EXPECT_TRUE(Has(riding, "in the zone")) << "the hold has caught up: " << riding;
    EXPECT_TRUE(Has(riding, "text \"CATCHING...\"")) << riding;

    const std::string won = Screen(out, 3);
    EXPECT_TRUE(Has(won, "| state win |")) << won;
    EXPECT_TRUE(Has(won, "| catch 100/100")) << won;
    EXPECT_TRUE(Has(won, "| the fleeing rider kicked off")) << "the cinematic ran: " << won;
    EXPECT_TRUE(Has(won, "| ended: won")) << won;

    const std::string panel = Screen(out, 4);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_FALSE(Has(panel, "Chase_Motorcycle")) << "unloaded behind the panel: " << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), "150");
    EXPECT_EQ(Section(panel, "RozetSection"), "50");

    // The main menu is back after the chase.
    EXPECT_TRUE(Has(Screen(out, 5), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 5);
    EXPECT_FALSE(Has(Screen(out, 5), "panel SuccessPanel")) << Screen(out, 5);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 150);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 50);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 5);
    // Closing a motorcycle chase leaves the chase bookkeeping as it was.
    EXPECT_EQ(StoredInt(data, "ChaseLevelIndex"), 1);
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});
    fs::remove_all(dir);
}

TEST(MotoChaseE2E, SteeringIntoTrafficThrowsTheOfficerOffAndTheFailPanelShowsAMotorcycleHeadline) {
    const fs::path dir = FreshDir("zelta-e2e-moto-crash");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 2}, {"ChaseLevelIndex", 1}});
    const auto run = PlayScript(data, ScenarioScript("moto-chase-crash.txt"), 5, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 3) << out;
    const std::string crashed = Screen(out, 1);
    EXPECT_TRUE(Has(crashed, "level: motorcycle chase | state fail")) << crashed;
    EXPECT_TRUE(Has(crashed, "| crashed into traffic")) << crashed;
    EXPECT_TRUE(Has(crashed, "| ended: lost")) << crashed;
    EXPECT_TRUE(Has(crashed, "| catch 0/100")) << "never near the fleeing bike: " << crashed;

    const std::string panel = Screen(out, 2);
    ASSERT_TRUE(Has(panel, "panel FailPanel")) << panel;
    // One of the motorcycle headlines (the seed picks this one).
    EXPECT_TRUE(Has(panel, "text \"MOTORCYCLE CHASE GOES WRONG!\"")) << panel;
    EXPECT_FALSE(Has(panel, "Chase_Motorcycle")) << "unloaded behind the panel: " << panel;
    EXPECT_TRUE(Has(Screen(out, 3), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 3);
    // A lost chase leaves the level and the chase bookkeeping as they were.
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 2);
    EXPECT_EQ(StoredInt(data, "ChaseLevelIndex"), 1);
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});
    fs::remove_all(dir);
}

}  // namespace
