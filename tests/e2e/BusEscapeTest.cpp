// The bus escape through the real host, entered as a player enters it: the bus mission list's play
// button. Level 0 solved in the tutorial's order ends in the success panel and the next mission;
// at level 1 four cars of the wrong colours fill the bays and the fail panel keeps the mission; a
// close while passengers walk into a car leaves none of them out of the pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 5;

struct BusRun {
    fs::path data;
    ProcessResult result;
};
BusRun PlayBus(const fs::path& dir, const std::string& script, int mission) {
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"RankIndex", 3}});
    StoreInt(data, "BusCurrentMissionIndex", mission);
    std::vector<std::string> args = {"--fixed-step", "--seed",    std::to_string(kSeed),
                                     "--now",        kScenarioNow, "--data-dir",
                                     data.string(),  "--script",  ScenarioScript(script).string()};
    return {data, RunHost(args)};
}

std::vector<nlohmann::json> Events(const fs::path& data, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (auto& j : AnalyticsLines(data))
        if (j["type"] == "event" && j["name"] == name) out.push_back(j["properties"]);
    return out;
}

TEST(BusEscapeE2E, LevelZeroSolvedInTheTutorialsOrderWinsAndRaisesTheMission) {
    const fs::path dir = FreshDir("zelta-e2e-bus-win");
    const BusRun run = PlayBus(dir, "bus-escape-tutorial-win.txt", 0);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 6) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "button \"PLAY\" MissionsCanvas/BombMissionsList/BombMissions/Missions/Mission0/PlayButton: reachable"))
        << Screen(out, 1);

    const std::string start = Screen(out, 2);
    EXPECT_TRUE(Has(start, "scenes: MainSceneNew (active), bus_escape\n")) << start;
    EXPECT_TRUE(Has(start, "text \"Tap a car to send it to the parking bays!\"")) << start;
    EXPECT_TRUE(Has(start, "level: bus escape | level 0 | passengers 18 | tutorial: tap car 0 | board: 0 red small up (500, 856), "
                           "1 blue middle up (500, 736),"))
        << start;
    EXPECT_TRUE(Has(start, "| bays: 0 free, 1 free, 2 free, 3 free | line: red x2, blue x4, green x2, yellow x6, purple x2, red x2"))
        << start;

    // Car 1 first was refused; cars 0 and 1 then drove, the reds left in car 0 and the blues board car 1.
    const std::string led = Screen(out, 3);
    EXPECT_FALSE(Has(led, "panel Tutorial")) << "the overlay goes with the first accepted tap: " << led;
    EXPECT_TRUE(Has(led, "| tutorial: tap car 2 | board: 2 green small left (340, 616),")) << led;
    EXPECT_TRUE(Has(led, "| bays: 0 free, 1 car 1 blue 3/4, 2 free, 3 free |")) << led;

    const std::string solved = Screen(out, 4);
    EXPECT_TRUE(Has(solved, "| passengers 0 | board: empty |")) << solved;
    // The last passenger is still on her way to her seat when the win is decided.
    EXPECT_TRUE(Has(solved, "| line: empty | walking into cars 1 | decided: won")) << solved;

    const std::string panel = Screen(out, 5);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_FALSE(Has(panel, "bus_escape")) << "unloaded behind the panel: " << panel;
    // The claim closes the panel and reopens the bus list at the next mission.
    EXPECT_TRUE(Has(Screen(out, 6), "panel BombMissionsList")) << Screen(out, 6);

    EXPECT_EQ(StoredInt(run.data, "BusCurrentMissionIndex"), 1);
    EXPECT_EQ(StoredInt(run.data, "FtueBusTutorial"), 1);
    const auto ends = Events(run.data, "LevelEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["result"], "Win");
    EXPECT_EQ(ends[0]["level_number"], 1) << "the end event carries the mission before the raise";
    std::vector<nlohmann::json> ftue;
    for (const auto& step : Events(run.data, "FTUE"))
        if (step["tutorial_name"] == "Bus Level 1") ftue.push_back(step);
    ASSERT_EQ(ftue.size(), 1u) << ::testing::PrintToString(Events(run.data, "FTUE"));
    EXPECT_EQ(ftue[0]["tutorial_nb"], 11);
    EXPECT_EQ(ftue[0]["tutorial_step_name"], "bus_level_1_tutorial");
    fs::remove_all(dir);
}

TEST(BusEscapeE2E, FourCarsOfTheWrongColoursFillTheBaysAndTheFailPanelKeepsTheMission) {
    const fs::path dir = FreshDir("zelta-e2e-bus-fail");
    const BusRun run = PlayBus(dir, "bus-escape-wrong-colours.txt", 1);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 4) << out;
    const std::string start = Screen(out, 1);
    EXPECT_TRUE(Has(start, "level: bus escape | level 1 | passengers 14 | board: 0 green small up (340, 936),")) << start;
    EXPECT_FALSE(Has(start, "tutorial")) << start;

    // Three bays taken and one free: nothing is decided yet.
    const std::string three = Screen(out, 2);
    EXPECT_TRUE(Has(three, "| bays: 0 car 0 green 0/2, 1 car 1 yellow 0/2, 2 car 2 purple 0/2, 3 free |")) << three;
    EXPECT_FALSE(Has(three, "decided")) << three;
    const std::string full = Screen(out, 3);
    EXPECT_TRUE(Has(full, "3 car 3 turquoise 0/2 |")) << full;
    EXPECT_TRUE(Has(full, "| decided: lost")) << full;
    EXPECT_TRUE(Has(out, "log: Lose")) << out;

    EXPECT_TRUE(Has(Screen(out, 4), "panel FailPanel")) << Screen(out, 4);
    EXPECT_EQ(StoredInt(run.data, "BusCurrentMissionIndex"), 1);
    const auto ends = Events(run.data, "LevelEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["result"], "Lose");
    EXPECT_EQ(ends[0]["level_type"], "Bus");
    EXPECT_EQ(ends[0]["level_number"], 2) << "the mission index 1, counted from 1";
    fs::remove_all(dir);
}

TEST(BusEscapeE2E, AClosedMidWalkPutsTheWalkingPassengerBackInThePool) {
    const fs::path dir = FreshDir("zelta-e2e-bus-close-walk");
    const BusRun run = PlayBus(dir, "bus-escape-close-mid-walk.txt", 0);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 3) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "| passengers 18 | tutorial: tap car 0 | board: 0 red small up (500, 856),")) << Screen(out, 1);
    const std::string walking = Screen(out, 2);
    EXPECT_TRUE(Has(walking, "| passengers 16 |")) << walking;
    EXPECT_TRUE(Has(walking, "| bays: 0 car 0 red 2/2,")) << walking;
    EXPECT_TRUE(Has(walking, "| walking into cars 2")) << walking;
    // The close clears the board: the line's, the seated and the two on their way, all 18.
    EXPECT_TRUE(Has(out, "log: [BusEscape] the board is cleared: 18 of 18 passengers in the pool\n")) << out;
    EXPECT_FALSE(Has(out, "error:")) << out;
    EXPECT_FALSE(Has(Screen(out, 3), "bus_escape")) << Screen(out, 3);
    EXPECT_TRUE(Has(Screen(out, 3), "panel BombMissionsList")) << Screen(out, 3);
    fs::remove_all(dir);
}

}  // namespace
