// The bomb defuse through the real host, entered with the developer command `play` (no menu leads
// there): untangled by taps, the board turned to the keypad a second later, the code it shows typed,
// the success panel; or left alone, the explosion at 0, the character a ragdoll, the fail panel.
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

// Both tests share the seed, and literal values below hang on it, such as character 17. Another
// seed means new expectations and possibly new taps in the scripts.
constexpr int kSeed = 3;

TEST(BombDefuseE2E, UntangledByTapsThenTheCodeShownDefusesTheBomb) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-bomb-defuse-win"), {{"CurrentLevel", 19}, {"RankIndex", 3}});
    const auto run = PlayScript(data, ScenarioScript("bomb-defuse-untangle-type.txt"), kSeed, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // This is asserted, not just expected: if the command did not start the operation, the screens
    // below would show something else altogether.
    ASSERT_TRUE(Has(run.out, "play: bomb_defuse as a bomb-kind operation")) << run.out;
    ASSERT_EQ(ScreenCount(run.out), 5) << run.out;

    const std::string tangled = Screen(run.out, 1);
    // 40 less 38.98 is 1.02 s, the time played since the intro ended.
    EXPECT_TRUE(Has(tangled, "level: bomb ropes time 38.98")) << "the full 40 s, counted from the intro's end: " << tangled;
    // The sockets lie 163 pixels apart, at x 377, 540 and 703. Red hangs from slot 0 but is
    // plugged into socket 2, and blue from slot 1 into socket 0, so the ropes cross.
    EXPECT_TRUE(Has(tangled, "[red slot 0 socket 2 plug (703,552)] [blue slot 1 socket 0 plug (377,552)]")) << tangled;
    // While there are contacts the wait stays at its full second.
    EXPECT_TRUE(Has(tangled, "contacts 2 untangled in 1.00")) << "crossed plugs touch: " << tangled;
    EXPECT_TRUE(Has(tangled, "character 17 Idle head Idle area CoverDefault ragdoll off"))
        << "the seed draws the footballer; the intro has ended: " << tangled;

    const std::string apart = Screen(run.out, 2);
    EXPECT_TRUE(Has(apart, "level: bomb ropes")) << apart;
    // Each plug now sits in the socket with its own slot's number: red in 0, which blue held
    // before, and blue in 1.
    EXPECT_TRUE(Has(apart, "[red slot 0 socket 0 plug (377,552)] [blue slot 1 socket 1 plug (540,552)]")) << apart;
    // 0.45 s of the second have run since the contacts ended. Until it is over the level stays in
    // its rope phase and the board does not turn.
    EXPECT_TRUE(Has(apart, "contacts 0 untangled in 0.55")) << "apart since the red plug sank: " << apart;
    EXPECT_TRUE(Has(apart, "area CoverDefault")) << apart;

    const std::string keypad = Screen(run.out, 3);
    EXPECT_TRUE(Has(keypad, "level: bomb keypad")) << keypad;
    EXPECT_TRUE(Has(keypad, "contacts 0 untangled in 0.00 ")) << "the untangled timer stops at zero: " << keypad;
    EXPECT_TRUE(Has(keypad, "area Rotate")) << "the board turns to the keypad: " << keypad;
    EXPECT_TRUE(Has(keypad, "code 7310 entered ****")) << "the code of the second arming: " << keypad;
    // The script taps fixed points, so the places of the four keys are checked before the result
    // of typing. If the keypad's layout changes, this line fails first and tells why the code was
    // not entered.
    EXPECT_TRUE(Has(keypad, "7(426,161)") && Has(keypad, "3(654,341)") && Has(keypad, "1(426,341)") &&
                Has(keypad, "0(540,72)"))
        << "the script's taps: " << keypad;

    const std::string typed = Screen(run.out, 4);
    EXPECT_TRUE(Has(typed, "level: bomb defused")) << typed;
    EXPECT_TRUE(Has(typed, "entered 7310 wrong 0")) << typed;
    EXPECT_TRUE(Has(typed, "character 17 Win head Win")) << "the character cheers: " << typed;
    EXPECT_FALSE(Has(typed, "panel SuccessPanel")) << "not before 1.5 s: " << typed;
    EXPECT_TRUE(Has(Screen(run.out, 5), "panel SuccessPanel")) << Screen(run.out, 5);
}

TEST(BombDefuseE2E, LeftAloneTheBombGoesOffAtZeroAndTheFailPanelOpens) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-bomb-defuse-lose"), {{"CurrentLevel", 19}, {"RankIndex", 3}});
    const auto run = PlayScript(data, ScenarioScript("bomb-defuse-touch-nothing.txt"), kSeed, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 5) << run.out;
    const std::string last = Screen(run.out, 1);
    // This screen comes a moment before the end and shows that the bomb does not go off early.
    EXPECT_TRUE(Has(last, "level: bomb ropes time 0.08")) << last;

    const std::string atZero = Screen(run.out, 2);
    EXPECT_TRUE(Has(atZero, "level: bomb exploded time 0.00 ")) << "the countdown stops at zero: " << atZero;
    // A socket list starting with number 0 means the board still exists; once it is gone,
    // "contacts" follows "sockets" directly, as the next screen shows.
    EXPECT_TRUE(Has(atZero, "sockets 0(")) << "the ropes stay until the camera is back: " << atZero;
    EXPECT_TRUE(Has(atZero, "head Fail area CoverDefault ragdoll off")) << atZero;

    const std::string thrown = Screen(run.out, 3);
    EXPECT_TRUE(Has(thrown, "sockets contacts 0")) << "the board is gone: " << thrown;
    EXPECT_TRUE(Has(thrown, "ragdoll on")) << "the explosion turns the character into a ragdoll: " << thrown;
    EXPECT_FALSE(Has(thrown, "panel FailPanel")) << thrown;
    const std::string stillThrown = Screen(run.out, 4);
    EXPECT_FALSE(Has(stillThrown, "panel FailPanel")) << "not before 2 s: " << stillThrown;
    // The interstitial is printed between screens, so it is found by its place in the whole
    // output.
    const size_t interstitial = run.out.find("ad: interstitial on screen");
    ASSERT_NE(interstitial, std::string::npos) << run.out;
    // The find gives the position where the fourth screen's text begins. The ad has to come after
    // it, that is, after a screen on which the wait was still running. Were the text not found,
    // npos as the largest value would make the comparison fail.
    EXPECT_GT(interstitial, run.out.find(stillThrown)) << "the panel's 2 s, then the interstitial before it";

    const std::string after = Screen(run.out, 5);
    EXPECT_TRUE(Has(after, "panel FailPanel")) << after;
    // The bomb kind of operation: one of the injury headlines.
    EXPECT_TRUE(Has(after, "\"OFFICER INJURED ON DUTY!\"") || Has(after, "\"OPERATION ENDS IN HOSPITAL!\"") ||
                Has(after, "\"MISSION GOES WRONG, OFFICER HURT!\""))
        << after;
}

}  // namespace
