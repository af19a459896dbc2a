// The rescue tutorial through the real host, entered with the developer command `play`: the hint,
// the three dummies shot down one by one with their damage numbers and the kill count, the win, and
// the hint's first-time step.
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

TEST(RescueTutorialE2E, TheHintThenEachDummyShotDownInTurnAndTheThirdWinsTheLevel) {
    const RescueRun rescue = PlayRescue("zelta-e2e-rescue-tutorial", "rescue-tutorial.txt");
    const fs::path& data = rescue.data;
    const ProcessResult& run = rescue.result;
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    EXPECT_TRUE(Has(out, "play: rescue_tutorial as")) << out;
    ASSERT_EQ(ScreenCount(out), 5) << out;
    const std::vector<Seen> table = {
        {1, {"panel HoldToShoot", "HOLD TO SHOOT", "| at point 1 of 3 |", "| kills 0", "| camera first person", "| bots up 0"}, {"panel DamageTexts"}},
        // A number over the first hit; the crosshair on the dummy.
        {2, {"panel DamageTexts\n    text \"10\"", "on enemy", "| kills 0"}, {}},
        // The first dummy down: the hint gone, the count at 1.
        {3, {"| kills 1"}, {"panel HoldToShoot", "ended"}},
        {4, {"| kills 2"}, {"ended"}},
        {5, {"| kills 3", "panel MissionComplete", "HOSTAGES RESCUED!", "| ended: won", "| at point 1 of 3 |"}, {}},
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
