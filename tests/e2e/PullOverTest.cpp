// The pull-over played through the real host from a script: a won visit of two turns with its claim
// (and the balances after a restart), and a visit lost by fining an innocent driver.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ConsolePlayer.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// A save of a player who chose a character, at level `currentLevel` and pull-over day `pullOverLevel`.
fs::path Save(const fs::path& dir, int currentLevel, int pullOverLevel) {
    return ReturningSave(dir, {{"CurrentLevel", currentLevel}, {"PullOverLevel", pullOverLevel}});
}

// `config` empty: the shipped remote configuration.
ProcessResult Play(const fs::path& data, const fs::path& config, const std::string& scriptName) {
    return PlayScript(data, ScenarioScript(scriptName), 7, kScenarioNow, config);
}

// Half to even, as the success panel scales its rewards by the score.
int Scaled(int base, float score) { return static_cast<int>(std::nearbyint(static_cast<float>(base) * score)); }

TEST(PullOverE2E, TwoSpeedersFinedAndLetGoWinOnePointFiveAndTheClaimedRewardsOutliveARestart) {
    const fs::path dir = FreshDir("zelta-e2e-pullover-win");
    // A returning player at level 19, a pull-over in the shipped level order, on pull-over day 0;
    // the second turn's day is the level number, 19, which falls on the last pool (19 mod 5).
    const fs::path data = Save(dir, 19, 0);
    const auto run = Play(data, {}, "pullover-win.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int screens = ScreenCount(run.out);
    ASSERT_EQ(screens, 7) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "button \"LEVEL 20\" Canvas/HomeLayout/MainPage/PlayButton")) << Screen(run.out, 1);

    // Day 0 holds only drivers over 60: the stop scores 0.5, the fine 0.5, the let-go 0.5.
    EXPECT_TRUE(Has(Screen(run.out, 2), "level: pullover turn 1 of 2 score 0.5 | stopped")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 2), "button \"FINE\"")) << Screen(run.out, 2);
    const std::string afterFine = Screen(run.out, 3);
    EXPECT_TRUE(Has(afterFine, "level: pullover turn 1 of 2 score 1 |")) << afterFine;
    EXPECT_FALSE(Has(afterFine, "button \"FINE\"")) << "one fine per driver";
    EXPECT_TRUE(Has(afterFine, "button \"LET GO\"")) << afterFine;
    EXPECT_TRUE(Has(Screen(run.out, 4), "level: pullover turn 2 of 2 score 0 | stage one")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 5), "level: pullover turn 2 of 2 score 0.5 | stopped")) << Screen(run.out, 5);

    // The success panel of a turn scored 1.5: the base rewards (150 gold, 10 XP, 1 diamond, 50
    // badges) times 1.5.
    const std::string panel = Screen(run.out, 6);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), std::to_string(Scaled(150, 1.5f)));
    EXPECT_EQ(Section(panel, "XPSection"), std::to_string(Scaled(10, 1.5f)));
    EXPECT_EQ(Section(panel, "DiamondSection"), std::to_string(Scaled(1, 1.5f)));
    EXPECT_EQ(Section(panel, "RozetSection"), std::to_string(Scaled(50, 1.5f)));
    // Claimed: back on the main page.
    EXPECT_TRUE(Has(Screen(run.out, 7), "panel HomeLayout")) << Screen(run.out, 7);
    EXPECT_FALSE(Has(Screen(run.out, 7), "panel SuccessPanel")) << Screen(run.out, 7);

    // Two turns advance the pull-over's day by 2; the win advances the level; XP is doubled.
    auto balances = [&] {
        EXPECT_EQ(StoredInt(data, "GoldCount"), 225);
        EXPECT_EQ(StoredInt(data, "DiamondCount"), 2);
        EXPECT_EQ(StoredInt(data, "XP"), 30);
        EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 75);
        EXPECT_EQ(StoredInt(data, "PullOverLevel"), 2);
        EXPECT_EQ(StoredInt(data, "CurrentLevel"), 20);
    };
    balances();
    const auto again = RunHost({"--fixed-step", "--now", "2026-03-10T10:00:00Z", "--data-dir", data.string()}, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(again.out, "panel HomeLayout")) << again.out;
    balances();
    fs::remove_all(dir);
}

TEST(PullOverE2E, FiningADriverUnderSixtyEndsInTheInnocentFailPanelAfterThreeSeconds) {
    const fs::path dir = FreshDir("zelta-e2e-pullover-innocent");
    const fs::path data = Save(dir, 0, 1);  // the first level; day 1: drivers under 60 only
    const auto run = Play(data, PullOverFirstConfig(dir), "pullover-innocent.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: pullover turn 1 of 2 score 0 | stopped")) << Screen(run.out, 1);
    // 2.5 s after the fine the slip prints and no panel is open yet; at 5.5 s the fail panel is.
    EXPECT_TRUE(Has(Screen(run.out, 2), "fine slip printing")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "panel FailPanel")) << Screen(run.out, 2);
    const std::string fail = Screen(run.out, 3);
    ASSERT_TRUE(Has(fail, "panel FailPanel")) << fail;
    // One of the headlines of the cause Innocent.
    EXPECT_TRUE(Has(fail, "INNOCENT CITIZEN ARRESTED!") || Has(fail, "WRONG MAN IN HANDCUFFS!") ||
                Has(fail, "OFFICER JAILS LAW-ABIDING DRIVER!"))
        << fail;
    EXPECT_EQ(StoredInt(data, "PullOverLevel"), 2);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 0);
    fs::remove_all(dir);
}

// The two numbers of "NAME (dx, dy)" in a level line.
std::pair<int, int> DragAfter(const std::string& screen, const std::string& name) {
    std::smatch m;
    const std::regex drag(name + R"( \(([+-]\d+), ([+-]\d+)\))");
    if (!std::regex_search(screen, m, drag)) {
        ADD_FAILURE() << "no " << name << " in " << screen;
        return {0, 0};
    }
    return {std::stoi(m[1]), std::stoi(m[2])};
}

std::string DragBy(int x, int y, std::pair<int, int> d) {
    return fmt::format("drag {} {} {} {} 1", x, y, x + d.first, y + d.second);
}

// From printed points alone: the beam parked on the near lane ahead, the car that drives into it
// pulled over once its speed shows, searched with the hands dragged onto the printed spot, and the
// found item (named as the game shows it, in its colour) deciding the arrest or the let-go. Deciding
// by the colour wins the turn; deciding against it loses the level.
TEST(PullOverE2E, AConsolePlayerStopsSearchesAndDecidesFromThePrintedPointsAlone) {
    for (const bool byTheColour : {true, false}) {
        SCOPED_TRACE(byTheColour ? "decided by the colour" : "decided against it");
        const fs::path dir = FreshDir("zelta-e2e-pullover-console");
        const fs::path save = Save(dir, 19, 0);
        ConsolePlayer player(dir, save, 7, "wait 8\ntap Canvas/HomeLayout/MainPage/PlayButton\nwait 3\ntap NarratorCanvas/View/SpeechBox\n");
        const std::string ready = player.WaitFor("(radar ready)");
        ASSERT_TRUE(Has(ready, "| aim at (")) << ready;
        player.Do(DragBy(540, 1000, DragAfter(ready, "near lane ahead at \\(\\d+, \\d+\\), aim drag")));
        const std::string shown = player.WaitFor("radar on the near-lane car (speed shown)", 120);
        ASSERT_FALSE(shown.empty());
        player.Do("tap PULL OVER");
        const std::string interview = player.WaitFor("button \"SEARCH\" PullOverUI/Interview/SearchButton: reachable");
        ASSERT_TRUE(Has(interview, "| stopped the near-lane car (")) << interview;
        player.Do("tap SEARCH");
        const std::string frisk = player.WaitFor("| frisk: hands at (");
        ASSERT_TRUE(Has(frisk, "searchable spot at (")) << frisk;
        player.Do(DragBy(540, 900, DragAfter(frisk, "hands drag")));
        const std::string found = player.WaitFor("| found ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(found, m, std::regex(R"(\| found (.+) in (red|green))"))) << found;
        // The item by its shown name, as the screen's own text has it.
        EXPECT_TRUE(Has(found, "text \"" + m[1].str() + "\"")) << found;
        EXPECT_FALSE(Has(m[1].str(), "_")) << "an object's name, not the item's: " << m[1];
        const bool red = m[2] == "red";
        ASSERT_FALSE(player.WaitFor("button \"LET GO\" PullOverUI/AfterSearch/LetGoButton: reachable").empty());
        player.Do(red == byTheColour ? "tap PullOverUI/AfterSearch/ArrestButton" : "tap PullOverUI/AfterSearch/LetGoButton");
        if (byTheColour) {
            const std::string next = player.WaitFor("pullover turn 2 of 2 score 0 | stage one");
            EXPECT_FALSE(next.empty());
        } else {
            const std::string lost = player.WaitFor("panel FailPanel");
            EXPECT_FALSE(lost.empty());
        }
        fs::remove_all(dir);
    }
}

}  // namespace
