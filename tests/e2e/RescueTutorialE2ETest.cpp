// The rescue tutorial through the real host, entered with the developer command `play` and played
// from the level line alone: the hint, the three dummies each shot down from its printed aim drag
// (the second by the head, which shows the head-shot badge), the crosshair over a target, the kill
// count, the win, and the hint's first-time step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/ScreenTable.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

TEST(RescueTutorialE2E, EachDummyShotDownFromItsPrintedAimDragAndAHeadShotShowsTheBadge) {
    const RescueRun rescue = PlayRescue("zelta-e2e-rescue-tutorial", "rescue-tutorial.txt");
    const fs::path& data = rescue.data;
    const ProcessResult& run = rescue.result;
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    EXPECT_TRUE(Has(out, "play: rescue_tutorial as")) << out;
    ASSERT_EQ(ScreenCount(out), 12) << out;
    // The script's drags are the ones these screens print.
    const std::vector<Seen> table = {
        // At point 1: the three dummies where the view shows them, the kill count without a total.
        {1,
         {"panel HoldToShoot", "HOLD TO SHOOT", "| kills 0 | health 100%", "| at point 1 of 3 | dummies down 0/3: ",
          "Dummy_1 standing, health 30, at (3, 0, 23), screen (1039, 854), aim drag (+167, -38)",
          "Dummy_2 standing, health 30, at (0, 0, 23), screen (540, 854), aim drag (+0, -40)",
          "Dummy_3 standing, health 30, at (-3, 0, 23), screen (41, 854), aim drag (-167, -38)", "| camera first person"},
         {"bots up", "kills 0/", "point bots down", "panel DamageTexts"}},
        // The drag's touch dropped him into cover on its release: the rest of the drag for his firing eye.
        {2, {"Dummy_1 standing, health 30, at (3, 0, 23), screen (540, 1007), aim drag (+0, -73)", "| arms cover", ", view down 0.30"}, {}},
        {3, {"Dummy_1 standing, health 30, at (3, 0, 23), screen (540, 1220), aim drag (+0, +0)"}, {}},
        // Risen and firing: the dummy under the crosshair, which shows its on-enemy picture.
        {4,
         {"Dummy_1 standing, health 30, at (3, 0, 23), screen (540, 960), aim drag (+0, +0)", "| crosshair (540, 960) on enemy",
          "image rescue_crosshair_on_enemy"},
         {"image rescue_crosshair\n"}},
        // The first fall: the hint gone, one kill.
        {5, {"| kills 1 |", "dummies down 1/3: Dummy_1 down; Dummy_2 standing, health 20", "head aim drag (-166, +59)", "image rescue_crosshair\n"},
         {"panel HoldToShoot", "ended", "on enemy"}},
        {6, {"| kills 1 |"}, {"HEADSHOT!"}},
        // A head shot of 40 ends the second: the badge and the skull.
        {7, {"| kills 2 |", "Dummy_2 down", "text \"40\"", "panel HeadShot", "text \"HEADSHOT!\"", "image rescue_skull\n"}, {"ended"}},
        {8, {"text \"HEADSHOT!\"", "Dummy_3 standing, health 30, at (-3, 0, 23), screen (37, 1071), aim drag (-168, -59)"}, {}},
        {9, {"Dummy_3 standing, health 30, at (-3, 0, 23), screen (540, 1220), aim drag (+0, +0)"}, {"HEADSHOT!"}},
        {10, {"Dummy_3 standing, health 10", "| magazine 12/12 |"}, {"ended"}},
        // The third fall wins, and the completion shows.
        {11, {"| kills 3 |", "dummies down 3/3: Dummy_1 down; Dummy_2 down; Dummy_3 down", "| ended: won"}, {}},
        {12, {"panel MissionComplete", "HOSTAGES RESCUED!", "| ended: won", "| at point 1 of 3 |"}, {}},
    };
    CheckScreens(out, table);
    // The first-time step of the hint, sent once.
    int steps = 0;
    for (const auto& line : AnalyticsLines(data))
        steps += line.value("name", "") == "FTUE" && line.dump().find("swat_level_1_hold_shoot_tutorial") != std::string::npos;
    EXPECT_EQ(steps, 1);
    fs::remove_all(data.parent_path());
}

}  // namespace
