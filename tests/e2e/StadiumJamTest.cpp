// The stadium seat puzzle through the real host, entered as a player enters it: the stadium
// mission list's play button. The first sub-level's tutorial is solved by taps and wins; the
// second sub-level is lost by spending its three moves, then played again from the same list.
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

// Runs the game host on a prepared save with a scripted input file, then judges it by what it
// printed and what it stored. Both tests take the same path: a fresh folder gets a returning
// player's save, Play runs one named script on it, and screens picked by number from the output
// are compared with expected text. The screen numbers follow the script, so script and checks must
// change together.
constexpr int kSeed = 5;

// Seed, clock and fixed step are pinned because the checks below compare exact text, down to
// positions and moves left. The remote configuration is made to fail, so no check depends on
// fetched values.
ProcessResult Play(const fs::path& data, const std::string& script) {
    return RunHost({"--fixed-step", "--seed", std::to_string(kSeed), "--now", kScenarioNow, "--data-dir", data.string(),
                    "--script", ScenarioScript(script).string(), "--remote-config-fail"});
}

// Cuts the level's state from its label to the end of the line. A screen without a level gives an
// empty string, which fails a check that text is present but passes a check that it is absent.
std::string LevelLine(const std::string& screen) {
    const size_t at = screen.find("level: ");
    return at == std::string::npos ? std::string() : screen.substr(at, screen.find('\n', at) - at);
}

TEST(StadiumJamE2E, TheTutorialFanSentToItsSeatWinsTheFirstSubLevelAndBothCountersAdvance) {
    const fs::path dir = FreshDir("zelta-e2e-stadium-jam-win");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"RankIndex", 3}});
    const auto run = Play(data, "stadium-jam-tutorial-win.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 9) << out;

    const std::string start = Screen(out, 1);
    EXPECT_TRUE(Has(start, "scenes: MainSceneNew (active), stadium_jam\n")) << start;
    EXPECT_TRUE(Has(start, "text \"LEVEL 1\"")) << start;
    EXPECT_FALSE(Has(start, "MoveText")) << "the first sub-level hides the counter: " << start;
    // Rows print from 3 down to 1, columns from A to C. In 2[C3- . .] the fan whose seat is C3
    // stands at A2, not seated; a plus marks a seated fan, a star the selected one, an underscore
    // a seat nobody stands on. Cells lie 148 apart: columns at 392, 540 and 688, rows at 812, 960
    // and 1108.
    EXPECT_EQ(LevelLine(start),
              "level: stadium jam | LEVEL 1 | moves left 3 | grid 3x3: 3[. . _] 2[C3- . .] 1[. B1+ .] | fans: B1 at B1 to B1 "
              "seated (540, 812); C3 at A2 to C3 off (392, 960) | cells: A1 (392, 812) B1 (540, 812) C1 (688, 812) A2 (392, "
              "960) B2 (540, 960) C2 (688, 960) A3 (392, 1108) B3 (540, 1108) C3 (688, 1108) | tutorial: press the fan");
    // The seated fan ignores the press; the tutorial fan is selected and the hand moves to its seat.
    EXPECT_TRUE(Has(LevelLine(Screen(out, 2)), "1[. B1+ .] | fans: B1 at B1 to B1 seated")) << Screen(out, 2);
    EXPECT_TRUE(Has(LevelLine(Screen(out, 2)), "| tutorial: press the fan")) << Screen(out, 2);
    EXPECT_TRUE(Has(LevelLine(Screen(out, 3)), "2[C3* . .]")) << Screen(out, 3);
    EXPECT_TRUE(Has(LevelLine(Screen(out, 3)), "| tutorial: tap its seat")) << Screen(out, 3);
    EXPECT_TRUE(Has(LevelLine(Screen(out, 4)), "moves left 3 | grid 3x3: 3[. . _] 2[C3* . .]")) << Screen(out, 4);

    const std::string walking = LevelLine(Screen(out, 5));
    // The move is paid when the walk starts: 3 has become 2 while the fan is still on its way.
    EXPECT_TRUE(Has(walking, "moves left 2 |")) << walking;
    EXPECT_TRUE(Has(walking, "C3 at A2 to C3 walking") || Has(walking, "C3 at B2 to C3 walking") ||
                Has(walking, "C3 at A3 to C3 walking") || Has(walking, "C3 at B3 to C3 walking"))
        << walking;
    EXPECT_FALSE(Has(walking, "tutorial:")) << walking;
    EXPECT_TRUE(Has(LevelLine(Screen(out, 6)), "moves left 2 | won | grid 3x3: 3[. . C3+] 2[. . .] 1[. B1+ .]")) << Screen(out, 6);
    // The panel 1 s after the win, not before; the level goes with it.
    EXPECT_FALSE(Has(Screen(out, 7), "panel SuccessPanel")) << Screen(out, 7);
    const std::string panel = Screen(out, 8);
    EXPECT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_TRUE(Has(panel, "scenes: MainSceneNew (active)\n")) << panel;
    // Claimed, the stadium list opens again at its second mission.
    EXPECT_TRUE(Has(Screen(out, 9), "MissionsCanvas/SwatMissionsList")) << Screen(out, 9);

    // The indexes count from 0, so 1 is the second sub-level, which the next test starts in as
    // LEVEL 2.
    EXPECT_EQ(StoredInt(data, "StadCurrentMissionIndex"), 1);
    EXPECT_EQ(StoredInt(data, "StadiumJamSubLevelIndex"), 1);
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(StadiumJamE2E, SpendingTheSecondSubLevelsBudgetLosesWithoutCountingAndARestartBuildsItAgain) {
    const fs::path dir = FreshDir("zelta-e2e-stadium-jam-lost");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"RankIndex", 3}});
    // Begins where a win in the first sub-level leaves the save.
    StoreInt(data, "StadCurrentMissionIndex", 1);
    StoreInt(data, "StadiumJamSubLevelIndex", 1);
    const auto run = Play(data, "stadium-jam-budget-spent.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 6) << out;

    // The second sub-level shows the counter with its hint while the counter pulses.
    const std::string start = Screen(out, 1);
    EXPECT_TRUE(Has(start, "text \"LEVEL 2\"")) << start;
    EXPECT_TRUE(Has(start, "text \"Every walk costs one move. Seat every fan before your moves run out!\"")) << start;
    EXPECT_TRUE(Has(LevelLine(start), "LEVEL 2 | moves left 3 | grid 3x3: 3[. . .] 2[. . .] 1[C1- . A1-]")) << start;
    const std::string oneMove = LevelLine(Screen(out, 2));
    // The fan for C1 has walked from A1 to B2. That uncovers A1, the other fan's seat, so an
    // underscore now shows there.
    EXPECT_TRUE(Has(oneMove, "moves left 2 | grid 3x3: 3[. . .] 2[. C1- .] 1[_ . A1-]")) << oneMove;
    const std::string restarted = LevelLine(Screen(out, 3));
    EXPECT_TRUE(Has(restarted, "LEVEL 2 | moves left 3 | grid 3x3: 3[. . .] 2[. . .] 1[C1- . A1-]")) << restarted;

    const std::string lost = LevelLine(Screen(out, 4));
    EXPECT_TRUE(Has(lost, "moves left 0 | lost | grid 3x3: 3[C1- . .] 2[. . .] 1[_ . A1-]")) << lost;
    const std::string panel = Screen(out, 5);
    EXPECT_TRUE(Has(panel, "panel FailPanel")) << panel;
    EXPECT_TRUE(Has(panel, "scenes: MainSceneNew (active)\n")) << panel;
    const std::string again = Screen(out, 6);
    EXPECT_TRUE(Has(again, "scenes: MainSceneNew (active), stadium_jam\n")) << again;
    EXPECT_TRUE(Has(LevelLine(again), "LEVEL 2 | moves left 3 | grid 3x3: 3[. . .] 2[. . .] 1[C1- . A1-]")) << again;

    // A loss leaves both values as they were set before the run, so the list offers LEVEL 2 again.
    EXPECT_EQ(StoredInt(data, "StadCurrentMissionIndex"), 1);
    EXPECT_EQ(StoredInt(data, "StadiumJamSubLevelIndex"), 1);
    fs::remove_all(dir);
}

}  // namespace
