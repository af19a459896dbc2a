// The bomb defuse through the real host, entered with the developer command `play` (no menu leads
// there): untangled by taps, the keypad a second later, the code it shows typed, the success panel;
// or left alone, the explosion at 0 and the fail panel.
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

constexpr int kSeed = 3;

TEST(BombDefuseE2E, UntangledByTapsThenTheCodeShownDefusesTheBomb) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-bomb-defuse-win"), {{"CurrentLevel", 19}, {"RankIndex", 3}});
    const auto run = PlayScript(data, ScenarioScript("bomb-defuse-untangle-type.txt"), kSeed, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(Has(run.out, "play: bomb_defuse as a bomb-kind operation")) << run.out;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;

    const std::string tangled = Screen(run.out, 1);
    EXPECT_TRUE(Has(tangled, "level: bomb ropes time 38.98")) << "the full 40 s, counted from the intro's end: " << tangled;
    EXPECT_TRUE(Has(tangled, "[red slot 0 socket 2 plug (703,552)] [blue slot 1 socket 0 plug (377,552)]")) << tangled;
    EXPECT_TRUE(Has(tangled, "contacts 2 untangled in 1.00")) << "crossed plugs touch: " << tangled;

    const std::string keypad = Screen(run.out, 2);
    EXPECT_TRUE(Has(keypad, "level: bomb keypad")) << keypad;
    EXPECT_TRUE(Has(keypad, "[red slot 0 socket 0 plug (377,552)] [blue slot 1 socket 1 plug (540,552)]")) << keypad;
    EXPECT_TRUE(Has(keypad, "contacts 0")) << keypad;
    EXPECT_TRUE(Has(keypad, "code 8352 entered ****")) << "the code of the second arming: " << keypad;

    const std::string typed = Screen(run.out, 3);
    EXPECT_TRUE(Has(typed, "level: bomb defused")) << typed;
    EXPECT_TRUE(Has(typed, "entered 8352 wrong 0")) << typed;
    EXPECT_FALSE(Has(typed, "panel SuccessPanel")) << "not before 1.5 s: " << typed;
    EXPECT_TRUE(Has(Screen(run.out, 4), "panel SuccessPanel")) << Screen(run.out, 4);
}

TEST(BombDefuseE2E, LeftAloneTheBombGoesOffAtZeroAndTheFailPanelOpens) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-bomb-defuse-lose"), {{"CurrentLevel", 19}, {"RankIndex", 3}});
    const auto run = PlayScript(data, ScenarioScript("bomb-defuse-touch-nothing.txt"), kSeed, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 2) << run.out;
    const std::string atZero = Screen(run.out, 1);
    EXPECT_TRUE(Has(atZero, "level: bomb exploded time -0.00")) << atZero;
    EXPECT_TRUE(Has(atZero, "sockets 0(")) << "the ropes stay until the camera is back: " << atZero;
    EXPECT_FALSE(Has(atZero, "panel FailPanel")) << atZero;
    const std::string after = Screen(run.out, 2);
    EXPECT_TRUE(Has(after, "panel FailPanel")) << after;
    EXPECT_TRUE(Has(after, "OPERATION ENDS IN HOSPITAL!")) << after;
}

}  // namespace
