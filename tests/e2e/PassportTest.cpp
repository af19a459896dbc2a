// The passport check played through the real host from scripts: the first passport level with its
// tutorial, a stroke drawn on the passport with the finger, the three passengers decided right; a
// level decided from the faults the passports show, by the printed points; and two wrong approvals
// failing a level.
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

// The script plays one whole level, and its six screens follow it in order: the first passenger
// waiting, the marked passport, the takedown, passengers two and three, then the success panel.
// The stored counters are read once the run has ended.
TEST(PassportE2E, TheFirstLevelsTutorialPlayedThroughSucceedsInFull) {
    const fs::path dir = FreshDir("zelta-e2e-passport-first");
    // Level 3 of the shipped order is a passport level; no passport level has been played yet.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 3}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("passport-first-level.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The checks below pick screens by number, so a script with one screen more or fewer must stop
    // here.
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;

    const std::string first = Screen(run.out, 1);
    // The tutorial greys the wrong answer: this passport has a fault, so approve is greyed and
    // only suspicious is left to press.
    EXPECT_TRUE(Has(first, "level: passport level 0 | wrong 0 | passenger 1/3 at the desk | says \"Just a quick holiday, "
                           "officer. Nothing to see here.\" | passport \"Spain\" / \"Visitor\" / \"Marco Rossi\" / \"12 March 1987\" | "
                           "fault: \"The passport expired years ago\" | buttons: suspicious at 300 200, approve at 780 200 | "
                           "greyed approve | pad at 226 646 854 1273 0 px"))
        << first;
    EXPECT_TRUE(Has(first, "Something is wrong with this passport. Mark it as suspicious!")) << "the hint at the suspicious button";

    // The approve tap is refused; the stroke stamps 5 rows from column 6 to 23 and opens the arrest panel.
    const std::string drawn = Screen(run.out, 2);
    // Still the first passenger: an approve tap that got through would have brought the second one
    // to the desk.
    EXPECT_TRUE(Has(drawn, "passenger 1/3 at the desk")) << drawn;
    // Arrest and release take over the points of suspicious and approve, so the same tap means
    // something else once the passport is marked. The pixel count follows from the rows: columns 6
    // to 23 are 18 cells, and 5 rows of 18 make 90.
    EXPECT_TRUE(Has(drawn, "| buttons: arrest at 300 200, release at 780 200 | greyed release | pad at 226 646 854 1273 (draw) 90 px "
                           "12[6-23] 13[6-23] 14[6-23] 15[6-23] 16[6-23]"))
        << drawn;
    EXPECT_TRUE(Has(drawn, "\"ARREST\"") && Has(drawn, "\"RELEASE\"")) << drawn;
    EXPECT_FALSE(Has(drawn, "Draw on the passport to mark it!")) << "the drawing hint goes with the first line";

    EXPECT_TRUE(Has(Screen(run.out, 3), "| takedown triple jump")) << Screen(run.out, 3);
    const std::string second = Screen(run.out, 4);
    EXPECT_TRUE(Has(second, "passenger 2/3 at the desk | says \"I play in the big match tonight!\"")) << second;
    // Without a fault the greying turns round and suspicious is the refused button. The pad is
    // back at 0 px, so the 90 from the first passport do not carry over.
    EXPECT_TRUE(Has(second, "| fault: none seen | buttons: suspicious at 300 200, approve at 780 200 | greyed suspicious | pad at 226 646 854 1273 0 px")) << second;
    const std::string third = Screen(run.out, 5);
    EXPECT_TRUE(Has(third, "passenger 3/3 at the desk")) << third;
    // The buttons run straight into the pad with no greyed entry between them. The message counts
    // passengers from 0, so its passenger 2 is the one shown as 3/3.
    EXPECT_TRUE(Has(third, "| buttons: suspicious at 300 200, approve at 780 200 | pad at")) << "no tutorial for passenger 2: " << third;
    EXPECT_FALSE(Has(third, "greyed")) << third;

    const std::string end = Screen(run.out, 6);
    EXPECT_TRUE(Has(end, "panel SuccessPanel")) << end;
    EXPECT_EQ(Section(end, "GoldSection"), "150") << "full success";
    // Two counters move separately: the passport levels played go from none to 1, while the level
    // counter goes from 3 to 4.
    EXPECT_EQ(StoredText(data, "PassportCheckLevelNumber"), "1");
    EXPECT_EQ(StoredText(data, "PassportAnimationCounter"), "1");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "4");
    fs::remove_all(dir);
}

TEST(PassportE2E, ALevelDecidedFromEachPassportsPrintedFaultAtThePrintedPointsSucceedsInFull) {
    const fs::path dir = FreshDir("zelta-e2e-passport-faults");
    // The passport counter, not CurrentLevel, picks the passengers: level 3 is entered again, but
    // with the counter at 1 Lucas Martin comes first instead of Marco Rossi.
    const fs::path data =
        ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 3}, {"RankIndex", 1}, {"XP", 50}, {"PassportCheckLevelNumber", 1}});
    const auto run = PlayScript(data, ScenarioScript("passport-decided-from-faults.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 5) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "passenger 1/3 at the desk | says \"I'm visiting my grandmother.\" | passport \"France\" / "
                                        "\"Visitor\" / \"Lucas Martin\" / \"30 January 1982\" | fault: none seen | "
                                        "buttons: suspicious at 300 200, approve at 780 200 |"))
        << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "passenger 2/3 at the desk")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 2), "| fault: \"The entry stamp is a forgery\" | buttons: suspicious at 300 200, approve at 780 200"));
    // Marking the second passenger as suspicious only opens the arrest choice; the passenger is
    // not decided until one of these two buttons is pressed.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| buttons: arrest at 300 200, release at 780 200 |")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "passenger 3/3 at the desk")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| fault: \"The photo does not match the face\" |"));
    // This count covers the first two passengers only, as the third is still at the desk. The last
    // decision shows in the success panel and its gold.
    EXPECT_TRUE(Has(Screen(run.out, 4), "| wrong 0 |")) << "each printed point reached its decision";
    EXPECT_TRUE(Has(Screen(run.out, 5), "panel SuccessPanel")) << Screen(run.out, 5);
    EXPECT_EQ(Section(Screen(run.out, 5), "GoldSection"), "150") << "full success";
    EXPECT_EQ(StoredText(data, "PassportCheckLevelNumber"), "2");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "4");
    fs::remove_all(dir);
}

// Same level as the test before, where the first passport is clean and the second and third are
// faulty, so approving those two gives the two mistakes.
TEST(PassportE2E, TwoFaultyPassportsApprovedFailTheLevelAtTheSecond) {
    const fs::path dir = FreshDir("zelta-e2e-passport-two-wrong");
    const fs::path data =
        ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 3}, {"RankIndex", 1}, {"XP", 50}, {"PassportCheckLevelNumber", 1}});
    const auto run = PlayScript(data, ScenarioScript("passport-two-wrong.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    // One mistake is tolerated: the count is 1 and the next passenger still comes to the desk.
    EXPECT_TRUE(Has(Screen(run.out, 1), "| wrong 1 | passenger 3/3 at the desk")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "| wrong 2 |")) << Screen(run.out, 2);
    // The level ends together with the second mistake, and the fail panel follows on the next
    // screen.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| ended")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 3), "panel FailPanel")) << Screen(run.out, 3);
    EXPECT_EQ(StoredText(data, "PassportCheckLevelNumber"), "1") << "it moves on only once the panel continues";
    fs::remove_all(dir);
}

}  // namespace
