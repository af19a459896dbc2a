// The helicopter chase through the real host, entered as a player enters it: a pull-over whose
// driver flees at the arrest, the chase choice's helicopter button. Left alone, the helicopter
// takes off and flies its route, the car reaches the finish marker and the fail panel shows a
// helicopter headline 3 s later.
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

TEST(HelicopterChaseE2E, LeftAloneTheCarReachesTheFinishAndTheFailPanelShowsAHelicopterHeadline) {
    const fs::path dir = FreshDir("zelta-e2e-helicopter-idle");
    // A night-shift pull-over whose runner flees at the arrest; the script takes this chase's button.
    const ChaseFlight flight = PlayPullOverFlight(dir, "helicopter-chase-idle.txt");
    const fs::path& data = flight.data;
    const ProcessResult& run = flight.result;
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 6) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "button \"CHASE BY HELICOPTER\" Canvas/EndGameSelection/Panel/ChaseButton2: reachable"))
        << Screen(out, 1);
    const std::string chase = Screen(out, 2);
    EXPECT_TRUE(Has(chase, "scenes: MainSceneNew (active), Chase_Helicopter\n")) << "the pull-over is gone: " << chase;
    EXPECT_TRUE(Has(chase, "level: helicopter chase | state none | tutorial: drag to move")) << chase;
    EXPECT_TRUE(Has(chase, "text \"SWIPE TO MOVE\"")) << chase;
    EXPECT_TRUE(Has(chase, "| health 100.0/100 | catch 0/100")) << "the gun and the cone miss a car in another lane: " << chase;
    EXPECT_TRUE(Has(Screen(out, 3), "| past the last marker")) << Screen(out, 3);
    EXPECT_FALSE(Has(Screen(out, 3), "ended:")) << Screen(out, 3);
    EXPECT_TRUE(Has(Screen(out, 4), "| ended: lost")) << Screen(out, 4);
    EXPECT_TRUE(Has(out, "log: Helicopter chase: the car reached the finish")) << out;

    const std::string panel = Screen(out, 5);
    ASSERT_TRUE(Has(panel, "panel FailPanel")) << panel;
    // One of the helicopter headlines (the seed picks this one).
    EXPECT_TRUE(Has(panel, "text \"AIR CHASE ENDS IN FAILURE!\"")) << panel;
    EXPECT_FALSE(Has(panel, "Chase_Helicopter")) << "unloaded behind the panel: " << panel;
    // The main menu comes back after the chase.
    EXPECT_TRUE(Has(Screen(out, 6), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 6);
    // Lost at level 0: the level becomes 1; the chase bookkeeping is cleared.
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 1);
    fs::remove_all(dir);
}

}  // namespace
