// The rescue shooter's fight through the real host (entered with the developer command `play`, as
// no menu leads there while a stadium mission scene is listed): a level won by aiming at each bot
// in turn by the drag its level line prints, and a level lost by touching nothing at point 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The fight's output; its save is not read again.
ProcessResult Fight(const std::string& dirName, const std::string& script) {
    RescueRun run = PlayRescue(dirName, script);
    fs::remove_all(run.data.parent_path());
    return run.result;
}

TEST(RescueFightE2E, AimingAtEachBotByItsPrintedDragWinsTheLevelAndTheCompletionShowsAfterTheLastFall) {
    const ProcessResult run = Fight("zelta-e2e-rescue-win", "rescue-win-each-bot.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int screens = ScreenCount(run.out);
    ASSERT_GE(screens, 3) << run.out;

    // Every drag of the script is the one the screen before it printed for that bot.
    std::ifstream script(ScenarioScript("rescue-win-each-bot.txt"));
    int shown = 0, drags = 0;
    for (std::string line; std::getline(script, line);) {
        if (line == "screen") ++shown;
        const size_t colon = line.find(": aim drag (");
        if (line.rfind("# ", 0) != 0 || colon == std::string::npos) continue;
        ++drags;
        const std::string bot = line.substr(2, line.find(' ', 2) - 2);
        const std::string drag = line.substr(colon + 2, line.find(')', colon) - colon - 1);
        const std::string screen = Screen(run.out, shown);
        const size_t at = screen.find("; " + bot + " ") != std::string::npos ? screen.find("; " + bot + " ") : screen.find(": " + bot + " ");
        ASSERT_NE(at, std::string::npos) << bot << " in screen " << shown << "\n" << screen;
        EXPECT_EQ(screen.find(drag, at), screen.find(", aim drag (", at) + 2) << bot << " " << drag << "\n" << screen;
    }
    EXPECT_GE(drags, 9) << "a drag for each bot at least";

    // Point 1's two bots saw the officer come into first person and fire; point 1 holds three bots
    // (one called in at the first fall), point 2 four, point 3 two.
    EXPECT_TRUE(Has(Screen(run.out, 1), "| kills 0/9 |")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 1), "| at point 1 of 3 | point bots down 0/3, waiting 1 | bots up 2: PistolBot_0 combat")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(run.out, "| kills 3/9 | ")) << run.out;
    EXPECT_TRUE(Has(run.out, "| moving to point 2 of 3 | point bots down 3/3, waiting 0 | bots up 0")) << run.out;
    EXPECT_TRUE(Has(run.out, "| moving to point 3 of 3 | point bots down 4/4, waiting 0 | bots up 0")) << run.out;
    // The officer's hits stay within what he has: no line shows more taken than his health or less than 0 left.
    EXPECT_FALSE(Has(run.out, "officer -")) << run.out;
    EXPECT_FALSE(Has(run.out, "kills 10/")) << run.out;
    // The last fall wins; a second later the completion object, and no result panel of the game
    // manager; the hits' red flash has faded and the cracks leave the close button in sight.
    const std::string won = Screen(run.out, screens - 1), done = Screen(run.out, screens);
    EXPECT_TRUE(Has(won, "| kills 9/9 |")) << won;
    EXPECT_TRUE(Has(won, "| at point 3 of 3 | point bots down 2/2, waiting 0 | bots up 0")) << won;
    EXPECT_TRUE(Has(won, "| ended: won")) << won;
    for (const char* text : {"panel MissionComplete", "| ended: won", "Canvas/CloseMiniEventButton: reachable"})
        EXPECT_TRUE(Has(done, text)) << text << "\n" << done;
    for (const char* text : {"FailPanel", "SuccessPanel", "rescue_red_flash", "covered by", "ended: lost"})
        EXPECT_FALSE(Has(done, text)) << text << "\n" << done;
    EXPECT_FALSE(Has(run.out, "ad on screen: interstitial")) << run.out;
}

// The numbers after `label (` in a screen's level line: a point printed as (x, y).
std::vector<int> PointAfter(const std::string& screen, const std::string& label) {
    const size_t at = screen.find(label + " (");
    if (at == std::string::npos) return {};
    int x = 0, y = 0;
    if (std::sscanf(screen.c_str() + at + label.size() + 2, "%d, %d", &x, &y) != 2) return {};
    return {x, y};
}

TEST(RescueFightE2E, TheAimDragPrintedForABotPutsTheCrosshairOnItsChest) {
    const ProcessResult run = Fight("zelta-e2e-rescue-aim", "rescue-aim-drag.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;
    const std::string bot = "PistolBot_1 combat, health 40, helmet 30, at (2, 0, 21), screen";
    const std::string before = Screen(run.out, 1), after = Screen(run.out, 2);
    EXPECT_TRUE(Has(before, "PistolBot_1 combat, health 40, helmet 30, at (2, 0, 21), screen (956, 921), aim drag (+140, -17)")) << before;
    // The chest and the crosshair meet (the view still sways a little as the officer leans).
    auto meet = [&](const std::string& screen, const std::string& who) {
        const std::vector<int> chest = PointAfter(screen, who), crosshair = PointAfter(screen, "| crosshair");
        ASSERT_EQ(chest.size(), 2u) << screen;
        ASSERT_EQ(crosshair.size(), 2u) << screen;
        EXPECT_NEAR(chest[0], crosshair[0], 12) << screen;
        EXPECT_NEAR(chest[1], crosshair[1], 12) << screen;
    };
    meet(after, bot);
    // The release dropped him into cover: a press raises him first, so the rest of the drag is for
    // the eye he fires from; made, the drag reads nothing more, and the press rises onto the chest.
    EXPECT_TRUE(Has(after, "| arms cover |")) << after;
    EXPECT_TRUE(Has(after, "helmet 30, at (2, 0, 21), screen (541, 971), aim drag (+0, -93)")) << after;
    EXPECT_TRUE(Has(Screen(run.out, 3), "helmet 30, at (2, 0, 21), screen (541, 1328), aim drag (+0, +0)")) << Screen(run.out, 3);
    const std::string risen = Screen(run.out, 4);
    EXPECT_TRUE(Has(risen, "| arms ready |")) << risen;
    EXPECT_TRUE(Has(risen, "| crosshair (540, 960) on enemy")) << risen;
    meet(risen, "PistolBot_1 combat, health 30, helmet 30, at (2, 0, 21), screen");
}

TEST(RescueFightE2E, TouchingNothingAtPointOneEndsTheOfficerAtHisHundredthHitAndTheFailPanelFollows) {
    const ProcessResult run = Fight("zelta-e2e-rescue-idle", "rescue-idle-lost.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;
    // Two pistol bots fire at the officer; he stands, so each hit of 10 takes 10 / 6 = 1 of his 100.
    CheckScreens(run.out,
          {{1, {"| officer 99/100 | hits taken 1 | at point 1 of 3 |", "| arms ready |"}, {}},
           {2, {"| health 1% | officer 1/100 | hits taken 99 |", "PistolBot_0 combat", "PistolBot_1 combat"}, {"ended"}},
           {3, {"| health 0% | officer 0/100 | hits taken 100 |", "| bots up 0 |", "| ended: lost"}, {"ad on screen", "FailPanel"}},
           // 1.3 s after the death nothing yet; 1.5 s after it the panel's interstitial has come.
           {4, {"| ended: lost"}, {"ad on screen", "FailPanel"}},
           {5, {"ad on screen: interstitial"}, {"panel FailPanel"}},
           {6, {"panel FailPanel", "text \"LEVEL FAILED\""}, {"rescue_shooter"}}});
    // A weapons headline (the seed picks this one).
    EXPECT_TRUE(Has(Screen(run.out, 6), "text \"GUN SMUGGLER SLIPS PAST POLICE!\"")) << Screen(run.out, 6);
}

}  // namespace
