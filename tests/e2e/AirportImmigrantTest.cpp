// The airport breath check and catch-the-immigrant played through the real host from scripts: three
// passengers decided right, the counter advanced and the next airport level on the other day; a
// wanted passenger's poster popping up with the next decisions still reachable; two wrong decisions
// into the fail panel; an immigrant level left to run out into its fail panel and
// continued, and one won by laying the light across the bots' paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The list is taken by value, so putting the ad setting in front leaves the caller's list alone.
// The path returned serves twice: PlayScript runs the host on it, and the Stored helpers read it
// again once the host has exited.
fs::path Save(const fs::path& dir, std::vector<std::pair<std::string, int>> values) {
    values.insert(values.begin(), {"IsAdActive", 0});
    return ReturningSave(dir, values);
}

// The save names no AirportDizzyMeter, and the run starts on day 0. Winning moves both counters
// on: CurrentLevel goes from 10 to 11, another airport level, and the meter goes to 1, which the
// last screen shows as day 1.
TEST(AirportE2E, ThreePassengersDecidedRightSucceedAndTheNextLoadUsesTheOtherDay) {
    const fs::path dir = FreshDir("zelta-e2e-airport-right");
    // Levels 10 and 11 of the shipped order are airport levels.
    const fs::path data = Save(dir, {{"CurrentLevel", 10}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("airport-right-right-right.txt"), 1, kScenarioNow);
    // The exit code is asserted before any screen is read: a host that stopped early would
    // otherwise give a row of misleading text mismatches instead of its own output.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_GE(ScreenCount(run.out), 7) << run.out;
    // Four passengers stand in the queue, but the level asks for three decisions, one for each of
    // the three tick slots. Gorbleton is therefore never tested here.
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: airport day 0 (touch to start) | queue: Frank@1 Helen@2 Oscar@3 Gorbleton@4"))
        << Screen(run.out, 1);
    // In the ticks, "now" marks the decision being waited for and a dash one still to come. Frank
    // reads red, so arresting him is the right answer.
    EXPECT_TRUE(Has(Screen(run.out, 2), "testing Frank | device red \"DRUNK\" | bubble \"Just one little drink in the lounge, "
                                        "officer. Maybe two.\" | decisions right 0 wrong 0 | ticks now - - | buttons: arrest let-go"))
        << Screen(run.out, 2);
    // The message is looked for in the whole output, as it is printed when the script taps the
    // button a second time and not as part of a screen.
    EXPECT_TRUE(Has(run.out, "tap: nothing on the screen matches 'AirportUI/Decisions/ArrestButton'"))
        << "the buttons go at the first tap";
    // One right decision is counted after two taps. No slot says "now" yet, because the next
    // passenger is not being tested at this moment.
    EXPECT_TRUE(Has(Screen(run.out, 3), "decisions right 1 wrong 0 | ticks right - - | takedown triple jump")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "testing Helen | device green \"SOBER\"")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 5), "testing Oscar | device green \"SOBER\"")) << "a drunkNess of 2 reads sober";
    EXPECT_TRUE(Has(Screen(run.out, 6), "panel SuccessPanel")) << Screen(run.out, 6);
    EXPECT_EQ(Section(Screen(run.out, 6), "GoldSection"), "150") << "full success";
    EXPECT_TRUE(Has(Screen(run.out, 7), "level: airport day 1 (touch to start) | queue: Nadia@1")) << Screen(run.out, 7);
    // The meter moves on at a failed level as well: the test with two wrong decisions also ends
    // with 1.
    EXPECT_EQ(StoredText(data, "AirportDizzyMeter"), "1");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "11");
    // A failed ASSERT returns from the test before this line, so the folder stays on disk in that
    // case.
    fs::remove_all(dir);
}

TEST(AirportE2E, AWantedPassengersPosterPopsUpAtOnceAndTheNextDecisionsStayReachableOverIt) {
    const fs::path dir = FreshDir("zelta-e2e-airport-wanted");
    // A meter of 1 starts the run on the other day although the level is still 10.
    const fs::path data = Save(dir, {{"CurrentLevel", 10}, {"RankIndex", 1}, {"XP", 50}, {"AirportDizzyMeter", 1}});
    const auto run = PlayScript(data, ScenarioScript("airport-wanted-arrest.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    const std::string popped = Screen(run.out, 1);
    EXPECT_TRUE(Has(popped, "panel CapturePopup")) << popped;
    EXPECT_TRUE(Has(popped, "text \"Gorbleton\"")) << popped;
    // The poster comes with the second right decision. One slot is still open, so the level has to
    // go on underneath it.
    EXPECT_TRUE(Has(popped, "| decisions right 2 wrong 0 | ticks right right - | takedown triple jump")) << popped;
    const std::string next = Screen(run.out, 2);
    EXPECT_TRUE(Has(next, "panel CapturePopup")) << "the poster is still up: " << next;
    EXPECT_TRUE(Has(next, "button \"ARREST\" AirportUI/Decisions/ArrestButton: reachable")) << next;
    EXPECT_TRUE(Has(next, "button \"LET GO\" AirportUI/Decisions/LetGoButton: reachable")) << next;
    EXPECT_TRUE(Has(next, "testing Walter | device red \"DRUNK\"")) << next;
    // The leading newline ties the match to the start of a line, where the host reports a tap that
    // found nothing. The first test expects just such a report for its second tap.
    EXPECT_FALSE(Has(run.out, "\ntap: ")) << "every tap reached its button";
    EXPECT_TRUE(Has(Screen(run.out, 3), "SuccessPanel")) << Screen(run.out, 3);
    // The poster, never closed, makes way for the result when the level ends.
    EXPECT_FALSE(Has(Screen(run.out, 3), "CapturePopup")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "Canvas/SuccessPanel/")) << "the result's buttons are reachable: " << Screen(run.out, 3);
    // One flag out of nine is set, the eighth, for the one wanted passenger arrested in this run.
    EXPECT_EQ(StoredText(data, "WantedPersonCaptured"), "0,0,0,0,0,0,0,1,0");
    EXPECT_EQ(StoredText(data, "AirportDizzyMeter"), "2");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "11");
    fs::remove_all(dir);
}

TEST(AirportE2E, TwoWrongDecisionsFailAtTheSecondWithThePanelFourSecondsLater) {
    const fs::path dir = FreshDir("zelta-e2e-airport-wrong");
    const fs::path data = Save(dir, {{"CurrentLevel", 10}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("airport-wrong-wrong.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "testing Helen | device green \"SOBER\"")) << Screen(run.out, 1);
    // The wrong decision fills its slot and the level carries on with the next passenger; one
    // mistake alone does not end it.
    EXPECT_TRUE(Has(Screen(run.out, 1), "decisions right 0 wrong 1 | ticks wrong now -")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "decisions right 0 wrong 2")) << Screen(run.out, 2);
    // The level ends with the third passenger undecided.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| ended")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "panel FailPanel")) << "the panel waits 4 s";
    EXPECT_TRUE(Has(Screen(run.out, 3), "panel FailPanel")) << Screen(run.out, 3);
    EXPECT_EQ(StoredText(data, "AirportDizzyMeter"), "1");
    fs::remove_all(dir);
}

TEST(CatchImmigrantE2E, ALevelLeftToRunOutFailsAfterThreeSecondsAndTheContinueMovesOn) {
    const fs::path dir = FreshDir("zelta-e2e-immigrant-run-out");
    // Level 26 of the shipped order is a catch-the-immigrant level.
    const fs::path data = Save(dir, {{"CurrentLevel", 26}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("immigrant-run-out.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 7) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: immigrants level 0 (touch to start) | timer 00:30 green | caught 0/3 | light x 18.0 z 109.0"))
        << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 1), "Drag the light onto the immigrants to catch them!")) << "the hint";
    EXPECT_TRUE(Has(Screen(run.out, 2), "| timer 00:29 green |")) << Screen(run.out, 2);
    // The timer's colour depends on the time left: it is green at 29 s and, in the test that wins,
    // still at 16 s, but red by 9 s.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| timer 00:09 red |")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| timer 00:00 red | caught 0/3")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| ended")) << Screen(run.out, 4);
    EXPECT_FALSE(Has(Screen(run.out, 5), "panel FailPanel")) << "the panel waits 3 s";
    EXPECT_TRUE(Has(Screen(run.out, 6), "panel FailPanel")) << Screen(run.out, 6);
    // These values are read after the script has continued from the fail panel. The immigrant
    // counter and the level number both move on although nobody was caught.
    EXPECT_EQ(StoredText(data, "CatchImmigrantLevelData"), "1");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "27");
    fs::remove_all(dir);
}

TEST(CatchImmigrantE2E, EveryBotCaughtWinsTheLevel) {
    const fs::path dir = FreshDir("zelta-e2e-immigrant-catch-all");
    const fs::path data = Save(dir, {{"CurrentLevel", 26}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("immigrant-catch-all.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;
    // The light has come from its start at 18.0, 109.0. The bot caught at 15.0, 102.2 is 1.1 away
    // in x and 0.6 in z, about 1.25 units from the light's position, so a catch needs no exact
    // hit.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| caught 1/3 | light x 16.1 z 102.8")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 2), "[immigrant 1 x 15.0 z 102.2 caught]")) << Screen(run.out, 2);
    // Of the 30 s about 14 have gone. The level ends with the third catch and not with the clock.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| timer 00:16 green | caught 3/3")) << "the last catch stops the clock";
    EXPECT_TRUE(Has(Screen(run.out, 3), "| ended")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "panel SuccessPanel")) << Screen(run.out, 4);
    EXPECT_EQ(StoredText(data, "CatchImmigrantLevelData"), "1");
    fs::remove_all(dir);
}

}  // namespace
