// The helicopter chase through the real host, entered as a player enters it: a pull-over whose
// driver flees at the arrest, the chase choice's helicopter button. Left alone, the helicopter
// takes off and flies its route, the car reaches the finish marker and the fail panel shows a
// helicopter headline 3 s later. The drag the level line prints puts the catch cone over the car and
// the full meter wins; let close in first, the gun wears the car down before the meter fills.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/ChaseStatusLines.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/TextFile.h"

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
    EXPECT_TRUE(Has(chase, "| health 100.0/100 | catch 0/100 | car +6.0 across from the cone: drag 372 px right"))
        << "the gun and the cone miss a car in another lane: " << chase;
    EXPECT_TRUE(Has(chase, "panel CatchMeter\n    text \"0/100\"")) << "the meter is up from the take-off: " << chase;
    EXPECT_TRUE(Has(Screen(out, 3), "| past the last marker")) << Screen(out, 3);
    EXPECT_FALSE(Has(Screen(out, 3), "ended:")) << Screen(out, 3);
    EXPECT_TRUE(Has(Screen(out, 4), "level: helicopter chase | state fail |")) << Screen(out, 4);
    EXPECT_TRUE(Has(Screen(out, 4), "| ended: lost")) << Screen(out, 4);
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});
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


int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The drag the line asks for, in pixels to the right (negative to the left).
int PrintedDrag(const std::string& screen) {
    static const std::regex drag(R"(across from the cone: drag (\d+) px (left|right))");
    std::smatch m;
    if (!std::regex_search(screen, m, drag)) return 0;
    const int px = std::stoi(m[1].str());
    return m[2].str() == "left" ? -px : px;
}

TEST(HelicopterChaseE2E, ThePrintedDragPutsTheConeOverTheCarAndTheFullMeterWins) {
#ifndef ZELTA_DEVELOPER_BUILD
    GTEST_SKIP() << "starts its level with the developer command play, which only a developer build has";
#endif

    const fs::path dir = FreshDir("zelta-e2e-helicopter-meter");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"ChaseLevelIndex", 2}});
    const fs::path fresh = dir / "fresh";
    fs::copy(data, fresh);
    const fs::path takeOff = ScenarioScript("helicopter-chase-take-off.txt");
    const auto look = PlayScript(data, takeOff, 1, kScenarioNow);
    ASSERT_EQ(look.exitCode, 0) << look.out << look.err;
    const int first = PrintedDrag(LastScreen(look.out));
    ASSERT_GT(first, 0) << LastScreen(look.out);

    // The same start again, now with the finger doing what the line said, then what it says next.
    const std::string prefix = ReadFile(takeOff);
    std::string script = prefix.substr(0, prefix.rfind("quit"));
    script += "drag 300 900 " + std::to_string(300 + first) + " 900 1.5\nwait 0.5\nscreen\n";
    const fs::path step1 = dir / "steer.txt";
    std::ofstream(step1) << script << "quit\n";
    fs::copy(fresh, dir / "second");
    const auto steered = PlayScript(dir / "second", step1, 1, kScenarioNow);
    ASSERT_EQ(steered.exitCode, 0) << steered.out << steered.err;
    const std::string over = LastScreen(steered.out);
    EXPECT_TRUE(Has(over, "in the cone |")) << over;
    const int second = PrintedDrag(over);
    ASSERT_NE(second, 0) << over;
    // The correction is small: the cone already covers the car.
    EXPECT_LT(std::abs(second - 12), 90) << over;

    script += "drag 540 900 " + std::to_string(540 + second) + " 900 0.5\n";
    script += "wait 1\nscreen\nwait 1\nscreen\nwait 1\nscreen\nwait 1\nscreen\nwait 1\nscreen\nwait 1\nscreen\n";
    script += "wait 4\nscreen\ntap CLAIM\nwait 6\nscreen\nquit\n";
    const fs::path file = dir / "catch.txt";
    std::ofstream(file) << script;
    const auto run = PlayScript(fresh, file, 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    // The first line with the result has the meter full and the car still running (the meter won).
    std::string won;
    for (const std::string& line : LevelLines(out))
        if (won.empty() && Has(line, "| ended: won")) won = line;
    EXPECT_TRUE(Has(won, "state win |")) << out;
    EXPECT_TRUE(Has(won, "| catch 100/100")) << won;
    EXPECT_FALSE(Has(won, "health 0.0/100")) << "the gun did not finish it first: " << won;
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});
    EXPECT_TRUE(Has(out, "panel SuccessPanel")) << out;
    EXPECT_TRUE(Has(LastScreen(out), "Canvas/HomeLayout/MainPage/PlayButton")) << LastScreen(out);
    EXPECT_EQ(StoredInt(fresh, "CurrentLevel"), 4);
    fs::remove_all(dir);
}

TEST(HelicopterChaseE2E, LetCloseInTheGunWearsTheCarDownFirstAndTheHitsAfterTheWinLogOnce) {
    const fs::path dir = FreshDir("zelta-e2e-helicopter-gun");
    const ChaseFlight flight = PlayPullOverFlight(dir, "helicopter-chase-gun.txt");
    const ProcessResult& run = flight.result;
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 6) << out;
    EXPECT_TRUE(Has(Screen(out, 2), "| car +6.0 across from the cone: drag 372 px right")) << Screen(out, 2);
    const std::string won = Screen(out, 3);
    EXPECT_TRUE(Has(won, "state win |")) << won;
    EXPECT_TRUE(Has(won, "| health 0.0/100 | catch ")) << won;
    EXPECT_FALSE(Has(won, "catch 100/100")) << "the gun won before the meter: " << won;
    EXPECT_TRUE(Has(won, "| ended: won")) << won;
    // Behind the ad the level goes on and the gun keeps hitting the beaten car: one line says so.
    EXPECT_TRUE(Has(Screen(out, 4), "scenes: MainSceneNew (active), Chase_Helicopter")) << Screen(out, 4);
    EXPECT_TRUE(Has(Screen(out, 4), "ad on screen: interstitial")) << Screen(out, 4);
    EXPECT_EQ(Count(out, "a win after the play's result; ignored"), 1) << out;
    EXPECT_EQ(ImpossibleFigures(out), std::vector<std::string>{});
    EXPECT_TRUE(Has(Screen(out, 5), "panel SuccessPanel")) << Screen(out, 5);
    EXPECT_TRUE(Has(Screen(out, 6), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 6);
    EXPECT_EQ(StoredInt(flight.data, "GoldCount"), 150);
    fs::remove_all(dir);
}


TEST(ChaseStatusLines, EachImpossibleFigureIsFoundAndASoundLinePasses) {
    struct Row {
        const char* line;
        bool sound;
    };
    for (const Row& row : {Row{"level: tank chase | state fail | fleeing car 180.0/180 (100%) | ended: lost", true},
                           Row{"level: tank chase | state none | fleeing car 231.2/180 (100%)", false},
                           Row{"level: car rush | state play | lane x -0.0 | meters 9", false},
                           Row{"level: car rush | state play | lane x -0.04 | meters 9", true},
                           Row{"level: tank chase | state win | health -2/100 | ended: won", false},
                           Row{"level: car rush | state play | crashes 0 | ended: lost", false},
                           Row{"level: helicopter chase | state none | catch 100/100 | ended: won", false}})
        EXPECT_EQ(ImpossibleFigures(std::string("> screen\n") + row.line + "\n").empty(), row.sound) << row.line;
}

}  // namespace
