// The border check played through the real host from scripts: the first border level with every
// car let go into the success panel at the lowest success, and a level searched, the innocent first
// car with the mirror and the suspect second car with the dog, which finds its hiding place (a seat);
// a seat cut open, its bullets collected and the driver cuffed; the first level's driver pulling
// a knife, beaten with the baton; the falling toll bar bringing the gate dog; the day's free
// tools used under a remote order that locks them by level; and the two losses: the drugs let go,
// and the officer knifed five times.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/TextFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// Levels 14 and 15 of the shipped order are border levels; the counter at 0 plays the first stage:
// a hatchback, the suspect sedan, a minivan and a crossover.
fs::path Save(const fs::path& dir, std::vector<std::pair<std::string, int>> values) {
    // The shared values go in front of the test's own, so a test names only what differs, such as
    // the stage counter or the gold. No test here gives one of these four keys again.
    values.insert(values.begin(), {{"IsAdActive", 0}, {"CurrentLevel", 14}, {"RankIndex", 1}, {"XP", 50}});
    return ReturningSave(dir, values);
}

// No car is searched in this run, the suspect one included. That still counts as finishing the
// level, but success drops from 1.00 to 0.10 and the stage is not counted as done.
TEST(BorderCheckE2E, TheFirstLevelWithEveryCarLetGoEndsAtTheLowestSuccess) {
    const fs::path dir = FreshDir("zelta-e2e-border-let-go");
    const fs::path data = Save(dir, {});
    const auto run = PlayScript(data, ScenarioScript("border-let-all-go.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 5) << run.out;
    // A plus marks a card that speaks for the driver and a minus one that speaks against him. The
    // dots stand for the four cars, with "o" for the one at hand.
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: border check 0 | car 1/4 Hatchback at the barrier | gate dog | cards: +\"Clean record\" "
                                        "+\"Papers in order\" -\"Avoids eye contact\" | buttons: let-go search | success 1.00 | dots o..."))
        << Screen(run.out, 1);
    EXPECT_TRUE(Has(run.out, "tap: nothing on the screen matches 'BorderUI/BottomButtons/LetGoButton'")) << "the buttons go at the first tap";
    // The script's second tap on the vanished button does not wave a further car through: the next
    // one is number 2.
    EXPECT_TRUE(Has(Screen(run.out, 2), "level: border check 0 | car 2/4 Sedan coming")) << Screen(run.out, 2);
    // The dot of the car let go has turned to "x" and the "o" has moved on. Success still reads
    // 1.00 at this point, so letting the innocent first car go cost nothing.
    EXPECT_TRUE(Has(Screen(run.out, 3), "car 2/4 Sedan at the barrier [suspect] | warning light on | gate dog | cards: -\"The car sits too low\" -\"Nervous driver\" "
                                        "+\"Clean record\" | buttons: let-go search | success 1.00 | dots xo.."))
        << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "SUSPECT CAR"));
    EXPECT_TRUE(Has(Screen(run.out, 4), "level: border check 0 | gate dog | quota reached | success 0.10")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "Daily quota reached!"));
    EXPECT_FALSE(Has(Screen(run.out, 4), "panel SuccessPanel")) << "the panel waits 2 s";
    EXPECT_TRUE(Has(Screen(run.out, 5), "panel SuccessPanel")) << Screen(run.out, 5);
    // The full reward is 150 gold, as the baton test shows, and 0.10 of it is 15.
    EXPECT_EQ(Section(Screen(run.out, 5), "GoldSection"), "15") << "a tenth of the full reward";
    EXPECT_EQ(Section(Screen(run.out, 5), "RozetSection"), "5");
    // The level number and the stage counter are separate: the level moves on to 15 while the
    // stage stays at 0.
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "15");
    EXPECT_EQ(StoredText(data, "BorderCheckNumber"), "0") << "the quota end replays the same stage";
    fs::remove_all(dir);
}

TEST(BorderCheckE2E, TheMirrorFindsNothingOnAnInnocentCarAndTheDogFindsTheSuspectsHidingPlace) {
    const fs::path dir = FreshDir("zelta-e2e-border-search");
    // 300 gold pays for one use of a tool at 250 and not for a second.
    const fs::path data = Save(dir, {{"GoldCount", 300}});
    const auto run = PlayScript(data, ScenarioScript("border-search.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 9) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "| tools: mirror once, flashlight once, detector 250 gold, dog 250 gold, let-go |"))
        << Screen(run.out, 1);
    // 4 s of holding from -5.58 at 2 units a second, then a release pausing the walk.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| walk mirror at -13.6 held |")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 2), "Hold to walk around the car"));
    // The position is the same as on the held screen. Releasing stops the walk where it is and
    // does not send the officer back to the start.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| walk mirror at -13.6 waiting |")) << Screen(run.out, 3);
    // The walk ends at -22 with nothing found: 710 on the radio, a quarter off, the panel again.
    EXPECT_TRUE(Has(Screen(run.out, 4), "| walk mirror at -22.0 | nothing found: try another tool | success 0.75")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "NOTHING IN THIS CAR. WE LOST TIME, OFFICER."));
    // Only the mirror is spent. The search of the same car can go on with what is left, or the car
    // can be let go.
    EXPECT_TRUE(Has(Screen(run.out, 5), "| tools: mirror used, flashlight once, detector 250 gold, dog 250 gold, let-go |"))
        << Screen(run.out, 5);
    EXPECT_TRUE(Has(Screen(run.out, 6), "car 2/4 Sedan at the barrier [suspect]")) << Screen(run.out, 6);
    EXPECT_TRUE(Has(Screen(run.out, 7), "| tools: mirror once, flashlight once, detector 250 gold, dog 250 gold, let-go |"))
        << "every tool is available again for the next car";
    // The dog's walk stops at -8.8, where the hiding place is, and does not run on to the end at
    // -22 as a search without a find does.
    EXPECT_TRUE(Has(Screen(run.out, 8), "| walk dog with the dog at -8.8 | found: the glow, the dog barks | success 0.75")) << Screen(run.out, 8);
    // The quarter lost on the first car stays lost, and the find takes nothing more off. The three
    // pieces are shown in the seat but not yet counted.
    EXPECT_TRUE(Has(Screen(run.out, 9), "car 2/4 Sedan at the barrier | gate dog | stage seat \"Cut open\" cut 0.00/0.32 | pieces 3 shown, counter 0 | success 0.75")) << Screen(run.out, 9);
    // 300 less 250 leaves 50; the mirror on the first car was free.
    EXPECT_EQ(StoredText(data, "GoldCount"), "50") << "the dog paid once";
    fs::remove_all(dir);
}

// The test goes through the seat's stages in their order, cut, pull and collect, then through the
// analysis and the decision. Each stage opens only when the one before it is complete, so a drag
// that falls short in the script shows in every later screen.
TEST(BorderCheckE2E, ASeatCutOpenAtTheSecondCounterYieldsBulletsAndTheCuffedDriverEndsAtTheSearchsPercentage) {
    const fs::path dir = FreshDir("zelta-e2e-border-seat");
    // Starting at stage 1 gives other cars than stage 0: the second one here is a minivan, and its
    // driver does not fight.
    const fs::path data = Save(dir, {{"BorderCheckNumber", 1}});
    const auto run = PlayScript(data, ScenarioScript("border-seat-arrest.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 13) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "car 2/4 Minivan at the barrier | gate dog | tools: mirror used, flashlight once")) << Screen(run.out, 1);
    // A search that finds nothing costs a quarter even when the car does hide something; what
    // counts is that the tool did not find it.
    EXPECT_TRUE(Has(Screen(run.out, 1), "| success 0.75")) << "the mirror cannot find the seat";
    EXPECT_TRUE(Has(Screen(run.out, 2), "| stage seat \"Cut open\" cut 0.00/0.32 | pieces 4 shown, counter 0 | success 0.75"))
        << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "Swipe down to cut it open")) << "the hint waits for the camera";
    EXPECT_TRUE(Has(Screen(run.out, 3), "Swipe down to cut it open"));
    // 200 pixels down cut 0.2; 400 more reach the end of the seam.
    EXPECT_TRUE(Has(Screen(run.out, 4), "| stage seat \"Cut open\" cut 0.20/0.32 |")) << Screen(run.out, 4);
    // At 0.1 for each 100 pixels the further 400 would make 0.60 in all. The seam ends at 0.32, so
    // the cut is complete and the next stage begins, with openness at 90.
    EXPECT_TRUE(Has(Screen(run.out, 5), "| stage seat \"Pull open\" openness 90 |")) << Screen(run.out, 5);
    EXPECT_TRUE(Has(Screen(run.out, 5), "Drag outward to pull it open"));
    // Openness counts down as the seat is pulled apart: the drag has taken it from 90 to 42. The
    // stage is not finished yet, so the pieces cannot be collected.
    EXPECT_TRUE(Has(Screen(run.out, 6), "| stage seat \"Pull open\" openness 42 |")) << Screen(run.out, 6);
    EXPECT_TRUE(Has(Screen(run.out, 7), "| stage seat \"Collect\" | pieces 4 shown, counter 0, tap to collect |")) << Screen(run.out, 7);
    EXPECT_TRUE(Has(Screen(run.out, 7), "Tap to collect!"));
    // The pieces have left the seat but have not been counted yet. The counter reads 4 only on the
    // next screen, so a check of the total has to wait for it.
    EXPECT_TRUE(Has(Screen(run.out, 8), "| pieces 0 shown, counter 0 |")) << "one tap took every piece";
    EXPECT_TRUE(Has(Screen(run.out, 9), "counter 4 | analysis: FOUND: BULLETS x4 |")) << Screen(run.out, 9);
    // The choice between letting go and arresting comes after the analysis; the script must not
    // tap before this panel is up.
    EXPECT_TRUE(Has(Screen(run.out, 10), "| decision: let-go arrest |")) << Screen(run.out, 10);
    // This counter's driver does not resist: cuffed, the counter on at once, the panel 2 s later.
    EXPECT_TRUE(Has(Screen(run.out, 11), "level: border check 2 |")) << Screen(run.out, 11);
    // The stage number on this screen is already 2 although no panel has opened. Without a fight
    // the cuffs settle the level.
    EXPECT_TRUE(Has(Screen(run.out, 11), "| cuffed |"));
    EXPECT_FALSE(Has(Screen(run.out, 11), "the driver pulls a knife"));
    // Screens 12 and 13 lie on the two sides of the panel's wait.
    EXPECT_FALSE(Has(Screen(run.out, 12), "panel SuccessPanel"));
    EXPECT_TRUE(Has(Screen(run.out, 13), "panel SuccessPanel")) << Screen(run.out, 13);
    // 0.75 of 150 is 112.5, shown as the whole number 112.
    EXPECT_EQ(Section(Screen(run.out, 13), "GoldSection"), "112") << "three quarters of the full reward";
    EXPECT_EQ(StoredText(data, "BorderCheckNumber"), "2");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "15");
    fs::remove_all(dir);
}

// The arrest leads to a fight at this stage, and winning it completes the level. The stage counter
// moves at that point and not at the arrest, unlike for a driver who lets himself be cuffed.
TEST(BorderCheckE2E, TheFirstLevelsDriverPullsAKnifeAndTheBatonWinsTheFight) {
    const fs::path dir = FreshDir("zelta-e2e-border-knife");
    const fs::path data = Save(dir, {});
    const auto run = PlayScript(data, ScenarioScript("border-knife-baton.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;
    // Nothing was lost on the way to this find, so success is still 1.00 and the reward below is
    // the full one.
    EXPECT_TRUE(Has(Screen(run.out, 1), "| stage seat \"Collect\" | pieces 0 shown, counter 3 | analysis: FOUND: DRUGS x3 | success 1.00"))
        << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "level: border check 0 |")) << "a resisting driver does not end the level";
    EXPECT_TRUE(Has(Screen(run.out, 2), "| the driver pulls a knife |")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 2), "He pulls a knife!"));
    // The baton costs nothing, while the other two weapons each ask for a video here. The fight
    // can therefore be won without an ad, which this script does.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| fight: baton free, taser video, pepper video |")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "BorderUI/FightButtons/BatonButton: reachable"));
    // The tenth baton impact at 4.75 s of holding subdues him.
    EXPECT_TRUE(Has(Screen(run.out, 4), "level: border check 1 |")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| he gives up |"));
    EXPECT_TRUE(Has(Screen(run.out, 4), "He gives up!"));
    // The wait is 4 s after a fight, against 2 s after a plain arrest.
    EXPECT_FALSE(Has(Screen(run.out, 5), "panel SuccessPanel")) << "the panel waits 4 s";
    EXPECT_TRUE(Has(Screen(run.out, 6), "panel SuccessPanel")) << Screen(run.out, 6);
    EXPECT_EQ(Section(Screen(run.out, 6), "GoldSection"), "150");
    EXPECT_EQ(StoredText(data, "BorderCheckNumber"), "1");
    fs::remove_all(dir);
}

// The three screens follow one car: first with the light on and no dog, then with the dog and no
// light, and last in the mirror's walk. The screens before the walk also check that its hint is
// not shown too early.
TEST(BorderCheckE2E, TheFallingBarPutsTheWarningOutAndBringsTheGateDogWhileTheCardsStayClearOfTheHoldHint) {
    const fs::path dir = FreshDir("zelta-e2e-border-gate");
    const fs::path data = Save(dir, {{"BorderCheckNumber", 1}});
    const auto run = PlayScript(data, ScenarioScript("border-gate-dog.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "| car 1/4 Sedan at the barrier | warning light on | cards:")) << Screen(run.out, 1);
    EXPECT_FALSE(Has(Screen(run.out, 1), "gate dog"));
    // The light's part has gone from the line and the dog's stands in its place. Matching from the
    // car to the cards proves both at once, since anything between them would break the match.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| car 1/4 Sedan at the barrier | gate dog | cards:")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "Hold to walk around the car")) << "the raised hint stays off the cards";
    // The walk starts at -5.58, shown as -5.6, and has not moved because nothing is held yet. This
    // is when the hint belongs on the screen.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| walk mirror at -5.6 waiting |")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "Hold to walk around the car"));
    fs::remove_all(dir);
}

// The daily reward's free detector and taser are used free, and their free uses spent, even though the
// remote order locks both until level 50; the dog and the spray, not free, stay locked.
TEST(BorderCheckE2E, FreeToolsAreUsedFreeUnderALevelLockAndTheLockedOnesIgnoreTheirTaps) {
    const fs::path dir = FreshDir("zelta-e2e-border-free-tools");
    const fs::path data = Save(dir, {});
    // This has to come after Save, which creates the file it writes to. The two leading ones are
    // the free uses of the detector and the taser.
    StoreText(data, "VideoButtonFreeStates", "1,1,0,0,0,0,0,0,0");
    // The shipped configuration is the base and only one key is replaced, so the rest of the game
    // runs on its usual values. The changed copy goes into the test's own folder and the shipped
    // file is left as it is.
    nlohmann::json remote = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    // The empty array drops the shipped entries for this key, so the four added next are the only
    // ones in force.
    remote["lockvidBtn_enabled"] = nlohmann::json::array();
    for (const char* tool : {"tazer", "pepper", "detector", "dog"})
        remote["lockvidBtn_enabled"].push_back({{"btnName", tool}, {"btnLevelEnabled", true}, {"leveltoActive", 50}});
    const fs::path file = dir / "remote.json";
    // The stream is a temporary and is closed at the end of this statement. The file is therefore
    // complete on disk before the host reads it. With a named stream the text could still be in
    // its buffer when the run starts.
    std::ofstream(file) << remote.dump();
    const auto run = PlayScript(data, ScenarioScript("border-free-tools.txt"), 1, kScenarioNow, file);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 9) << run.out;
    // The lock is set at 50 but the label says 51, because stored levels count from zero and shown
    // ones from one. In the same way a stored level of 15 appears as "LEVEL 16" on the main page.
    EXPECT_TRUE(Has(Screen(run.out, 1), "| tools: mirror once, flashlight once, detector free, dog Lvl.51 locked, let-go |"))
        << Screen(run.out, 1);
    // The state line alone would not show a lock drawn over the button, so the button itself is
    // checked for being reachable.
    EXPECT_TRUE(Has(Screen(run.out, 1), "button \"DETECTOR\" (image DetectorButton) BorderUI/ToolPanel/DetectorButton: reachable"))
        << "no lock on the free detector";
    // The whole list of tools has to match the first screen, so the tap neither started a walk nor
    // spent another tool.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| tools: mirror once, flashlight once, detector free, dog Lvl.51 locked, let-go |"))
        << "the locked dog's tap does nothing: " << Screen(run.out, 2);
    // The free detector makes its full walk to -22 and costs the usual quarter for finding
    // nothing. A free use saves the price, not the loss of success.
    EXPECT_TRUE(Has(Screen(run.out, 3), "| walk detector at -22.0 | nothing found: the car is clean | success 0.75")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "car 2/4 Sedan at the barrier [suspect]")) << Screen(run.out, 4);
    // The taser is free on its stored use, while the spray is locked by level. Without the remote
    // order both would offer a video, as in the baton test.
    EXPECT_TRUE(Has(Screen(run.out, 5), "| fight: baton free, taser free, pepper Lvl.51 locked |")) << Screen(run.out, 5);
    EXPECT_TRUE(Has(Screen(run.out, 6), "| fight: baton free, taser free, pepper Lvl.51 locked |")) << "the locked spray's tap does nothing";
    // Picking a weapon closes the choice. The tap on the locked spray just before had left it
    // open.
    EXPECT_FALSE(Has(Screen(run.out, 7), "| fight:")) << "the free taser is armed: " << Screen(run.out, 7);
    // The taser wins the fight as the baton does: the driver gives up and the stage moves from 0
    // to 1.
    EXPECT_TRUE(Has(Screen(run.out, 9), "level: border check 1 |")) << Screen(run.out, 9);
    EXPECT_TRUE(Has(Screen(run.out, 9), "| he gives up |"));
    EXPECT_EQ(StoredText(data, "VideoButtonFreeStates"), "0,0,0,0,0,0,0,0,0") << "both free uses spent";
    EXPECT_EQ(StoredText(data, "GoldCount"), "0");
    fs::remove_all(dir);
}

// Letting the driver go after his drugs have been found fails the level. In the first test the
// same stage ended in a success because nothing had been found on him.
TEST(BorderCheckE2E, TheDriverLetGoWithHisDrugsFailsTheLevelAndContinuingMovesTheCounterOn) {
    const fs::path dir = FreshDir("zelta-e2e-border-release-drugs");
    const fs::path data = Save(dir, {});
    const auto run = PlayScript(data, ScenarioScript("border-release-drugs.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "| stage seat \"Collect\" | pieces 0 shown, counter 3 | decision: let-go arrest |")) << Screen(run.out, 1);
    // The counter's title says what it counts, and the panel goes by it.
    EXPECT_TRUE(Has(Screen(run.out, 1), "panel ContrabandCounter\n    text \"CONTRABAND\"")) << Screen(run.out, 1);
    EXPECT_FALSE(Has(Screen(run.out, 2), "decision:")) << "the panel goes with the tap: " << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "panel FailPanel")) << "the panel waits a second";
    const std::string lost = Screen(run.out, 3);
    EXPECT_TRUE(Has(lost, "panel FailPanel")) << lost;
    // The headline depends on how the level was lost: drugs let through give this one, and the
    // knifed officer gets the injury one.
    EXPECT_TRUE(Has(lost, "text \"NARCOTICS SLIP THROUGH POLICE HANDS!\"")) << "the drug headline: " << lost;
    EXPECT_TRUE(Has(lost, "Canvas/FailPanel/ContinueButton: reachable")) << lost;
    EXPECT_TRUE(Has(Screen(run.out, 4), "button \"LEVEL 16\" Canvas/HomeLayout/MainPage/PlayButton")) << "back on the main page: " << Screen(run.out, 4);
    // The stage moves when the fail panel is answered. The test with the knifed officer stops at
    // the open panel and finds the counter still at 0.
    EXPECT_EQ(StoredText(data, "BorderCheckNumber"), "1") << "continuing moves on to the next stage";
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "15");
    fs::remove_all(dir);
}

// The officer loses by doing nothing: the driver's hits add up to five while the baton lands none
// of the ten impacts it needs.
TEST(BorderCheckE2E, TheBatonNeverHeldOnTheKnifeDriverLosesTheLevelAtTheFifthHit) {
    const fs::path dir = FreshDir("zelta-e2e-border-knifed");
    const fs::path data = Save(dir, {});
    const auto run = PlayScript(data, ScenarioScript("border-knifed.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;
    // Where to hold the baton on him is printed; a press elsewhere never lands.
    EXPECT_TRUE(Has(Screen(run.out, 1), "| baton: hold him at 851 715 | impacts 0/10 | knife hits 0/5 |")) << Screen(run.out, 1);
    // Two hits leave the fight open, so the level does not end at the first wound.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| knife hits 2/5 |")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 3), "| fight lost |")) << "the fifth hit: " << Screen(run.out, 3);
    EXPECT_FALSE(Has(Screen(run.out, 3), "panel FailPanel")) << "the panel waits a second";
    const std::string lost = Screen(run.out, 4);
    EXPECT_TRUE(Has(lost, "panel FailPanel")) << lost;
    // The bomb's fail panel draws on this headline too, so it belongs to an injured officer and
    // not to the border check alone.
    EXPECT_TRUE(Has(lost, "text \"OFFICER INJURED ON DUTY!\"")) << "the injury headline: " << lost;
    EXPECT_EQ(StoredText(data, "BorderCheckNumber"), "0") << "unanswered, the panel leaves the counter";
    fs::remove_all(dir);
}

}  // namespace
