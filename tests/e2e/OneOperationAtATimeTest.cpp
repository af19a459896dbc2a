// One operation at a time through the real host: the stadium button closes the open bus list, the
// seat puzzle plays with no list over it, and its scene is gone once its win is claimed, on the main
// page and beside the next level.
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

TEST(MissionsE2E, OneOperationListAtATimeAndTheClaimedLevelsSceneIsGone) {
    const fs::path dir = FreshDir("zelta-e2e-one-operation");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"RankIndex", 3}});
    const auto run = RunHost({"--fixed-step", "--seed", "5", "--now", kScenarioNow, "--data-dir", data.string(),
                              "--script", ScenarioScript("missions-one-operation-at-a-time.txt").string(),
                              "--remote-config-fail"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;

    const std::string bus = Screen(run.out, 1);
    EXPECT_TRUE(Has(bus, "MissionsCanvas/BombMissionsList")) << bus;
    const std::string stadium = Screen(run.out, 2);
    EXPECT_TRUE(Has(stadium, "MissionsCanvas/SwatMissionsList")) << stadium;
    EXPECT_FALSE(Has(stadium, "BombMissionsList")) << "the bus list closes: " << stadium;

    const std::string puzzle = Screen(run.out, 3);
    EXPECT_TRUE(Has(puzzle, "scenes: MainSceneNew (active), stadium_jam\n")) << puzzle;
    EXPECT_FALSE(Has(puzzle, "MissionsCanvas")) << "no list over the level: " << puzzle;
    EXPECT_TRUE(Has(Screen(run.out, 4), "panel SuccessPanel")) << Screen(run.out, 4);

    const std::string claimed = Screen(run.out, 5);
    EXPECT_TRUE(Has(claimed, "scenes: MainSceneNew (active)\n")) << claimed;
    EXPECT_TRUE(Has(claimed, "MissionsCanvas/SwatMissionsList")) << claimed;
    const std::string next = Screen(run.out, 6);
    EXPECT_TRUE(Has(next, "scenes: MainSceneNew (active), Level_Pullover\n")) << next;

    EXPECT_EQ(StoredInt(data, "StadCurrentMissionIndex"), 1);
    EXPECT_EQ(StoredInt(data, "BusCurrentMissionIndex"), 0);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 19);
    fs::remove_all(dir);
}

}  // namespace
