// The developer command `play` through the real host: a level scene that no menu would pick now
// starts through the level flow (its start, result panel and way back are the real ones); names
// that are no built level change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

TEST(DeveloperPlayE2E, StartsALevelSceneThroughTheLevelFlowAndRefusesWhatIsNoBuiltLevel) {
    const fs::path dir = FreshDir("zelta-e2e-developer-play");
    // Level 5 is no car-cops level in the shipped order; counter 1 plays the wrong-plate driver.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}, {"CarCopsLevelData", 1}});
    const auto run = PlayScript(data, ScenarioScript("play-carcops-letgo.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    for (const char* refusal : {"play: 'Nowhere' is not a level scene", "play: 'MainSceneNew' is not a level scene",
                                "usage: play SCENE", "play: a level is running; leave it first"})
        EXPECT_TRUE(Has(run.out, refusal)) << refusal << "\n" << run.out;
    EXPECT_TRUE(Has(run.out, "play: Level_CarCops as a normal level")) << run.out;

    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    const std::string inLevel = Screen(run.out, 1);
    EXPECT_TRUE(Has(inLevel, "Level_CarCops")) << inLevel;
    EXPECT_FALSE(Has(inLevel, "Level_Pullover")) << "the second play was refused: " << inLevel;
    EXPECT_TRUE(Has(inLevel, "level: car cops level 1 | checks 0")) << inLevel;
    EXPECT_TRUE(Has(Screen(run.out, 2), "panel FailPanel")) << Screen(run.out, 2);

    const std::string back = Screen(run.out, 3);
    EXPECT_FALSE(Has(back, "Level_CarCops")) << "unloaded: " << back;
    EXPECT_TRUE(Has(back, "Canvas/HomeLayout/MainPage/PlayButton")) << back;
    // The level's own result: its counter and the level number moved on as a played level's do.
    EXPECT_EQ(StoredText(data, "CarCopsLevelData"), "2");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "6");
    fs::remove_all(dir);
}

}  // namespace
