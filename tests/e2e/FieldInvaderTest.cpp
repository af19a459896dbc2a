// The field-invader catch through the real host, entered as a player enters it: level 2 of the
// shipped order is type 13. One touch left to run out loses with the fail panel 3 s later; a
// joystick drag that runs the officer into the runner wins with the success panel 3 s later. Either
// way the counter of runner records moves on by one.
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

// Both plays that use this save start at level 2, so the expected CurrentLevel of 3 is a step of
// one whether the runner is caught or not.
fs::path LevelTwoSave(const fs::path& dir) {
    return ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 2}, {"RankIndex", 1}, {"XP", 50}});
}

TEST(FieldInvaderE2E, OneTouchLeftToRunOutFailsThreeSecondsLaterAndContinueMovesOn) {
    const fs::path dir = FreshDir("zelta-e2e-field-invader-run-out");
    const fs::path data = LevelTwoSave(dir);
    const auto run = PlayScript(data, ScenarioScript("field-invader-run-out.txt"), 3, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    // Screens are numbered from 1 in the order the script prints them, so this count has to hold
    // before any of them is read by number. A failed ASSERT leaves the test at once, and the
    // folder then stays on disk.
    ASSERT_EQ(ScreenCount(out), 7) << out;
    const std::string start = Screen(out, 1);
    EXPECT_TRUE(Has(start, "scenes: MainSceneNew (active), Level_Field_Runner\n")) << start;
    // The match stops right after "runner x ", so the runner's own position is left open while the
    // officer's start and the joystick area are pinned.
    EXPECT_TRUE(Has(start, "level: field invader record 0 (touch to start) | timer 00:30 green | officer x 0.0 z -12.0 | "
                           "joystick area x 0..1080 y 0..1100 px (120 px full tilt) | runner x "))
        << start;
    EXPECT_TRUE(Has(start, "text \"Use the joystick to catch the pitch invader!\"")) << start;
    EXPECT_TRUE(Has(Screen(out, 2), "| timer 00:29 green |")) << Screen(out, 2);
    // Screens 3 and 4 bracket the end of the countdown: the timer already reads 00:00 while the
    // play is still running, so the displayed zero alone must not be taken for the result.
    EXPECT_TRUE(Has(Screen(out, 3), "| timer 00:00 red |")) << Screen(out, 3);
    EXPECT_FALSE(Has(Screen(out, 3), "ended")) << "the countdown has a fraction of a second left";
    EXPECT_TRUE(Has(Screen(out, 4), "| ended: lost")) << Screen(out, 4);
    // Screens 5 and 6 bracket the 3 s delay in the same way. Checking only the later one would
    // also pass if the panel came up too early.
    EXPECT_FALSE(Has(Screen(out, 5), "panel FailPanel")) << "2.8 s after the end: " << Screen(out, 5);
    EXPECT_TRUE(Has(Screen(out, 6), "panel FailPanel")) << Screen(out, 6);
    EXPECT_FALSE(Has(Screen(out, 6), "Level_Field_Runner")) << "unloaded behind the panel";
    EXPECT_TRUE(Has(Screen(out, 7), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 7);
    // A loss counts as a played level too: the record goes from 0 to 1 and the level from 2 to 3,
    // the same values the catch leaves.
    EXPECT_EQ(StoredInt(data, "CatchFieldInvader"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 3);
    fs::remove_all(dir);
}

TEST(FieldInvaderE2E, AJoystickDragOntoTheRunnerWinsThreeSecondsLater) {
    const fs::path dir = FreshDir("zelta-e2e-field-invader-catch");
    const fs::path data = LevelTwoSave(dir);
    const auto run = PlayScript(data, ScenarioScript("field-invader-catch.txt"), 3, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 5) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "level: field invader record 0 (touch to start) | timer 00:30 green | officer x 0.0 z -12.0"))
        << Screen(out, 1);
    const std::string caught = Screen(out, 2);
    EXPECT_TRUE(Has(caught, "caught, falls forward | ended: won")) << "caught from the side: " << caught;
    // The clock started at 00:30, so the catch comes about three seconds into the run and far from
    // a time-out.
    EXPECT_TRUE(Has(caught, "| timer 00:27 green |")) << caught;
    EXPECT_FALSE(Has(Screen(out, 3), "panel SuccessPanel")) << Screen(out, 3);
    // The result is already fixed on screen 2, yet the officer's fall still has to finish. This
    // position is read before the panel appears.
    EXPECT_TRUE(Has(Screen(out, 3), "officer x 1.8 z 4.0")) << "landed at the runner's front: " << Screen(out, 3);
    const std::string panel = Screen(out, 4);
    // The gold is read out of this panel, so the test stops here if the panel is missing.
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), "150") << "full success";
    EXPECT_TRUE(Has(Screen(out, 5), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(out, 5);
    EXPECT_EQ(StoredInt(data, "CatchFieldInvader"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 3);
    fs::remove_all(dir);
}

// The passport failure has to come first in the same run, since only then is there an old headline
// that could show up again. The order would not lead from level 3 back to the field invader at
// level 2, hence the developer command.
TEST(FieldInvaderE2E, ItsFailPanelShowsNoHeadlineLeftFromAnEarlierFailure) {
#ifndef ZELTA_DEVELOPER_BUILD
    // The skip returns from the test body, so in other builds the rest is compiled but not run.
    GTEST_SKIP() << "starts its level with the developer command play, which only a developer build has";
#endif

    const fs::path dir = FreshDir("zelta-e2e-field-invader-no-stale-headline");
    // Level 3 of the shipped order is a passport level; the second passport level has no tutorial.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 3}, {"RankIndex", 1}, {"XP", 50}});
    StoreInt(data, "PassportCheckLevelNumber", 1);
    const auto run = PlayScript(data, ScenarioScript("passport-fail-then-field-invader.txt"), 3, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 2) << run.out;
    const std::string passport = Screen(run.out, 1);
    ASSERT_TRUE(Has(passport, "panel FailPanel")) << passport;
    // This proves that a headline was really set; without it, its absence on the second panel
    // would say nothing.
    EXPECT_TRUE(Has(passport, "text \"BREATH TEST BLUNDER ON THE HIGHWAY!\"")) << passport;

    // The field invader sets no headline: the paper shows none, not the passport's.
    const std::string field = Screen(run.out, 2);
    ASSERT_TRUE(Has(field, "panel FailPanel")) << field;
    // The line break and indentation are part of the match: RankView must follow the newspaper
    // image directly, so any headline between them fails, not just the passport's.
    EXPECT_TRUE(Has(field, "    image newspaper\n    panel RankView")) << field;
    EXPECT_FALSE(Has(field, "BREATH TEST BLUNDER")) << field;
    EXPECT_EQ(StoredInt(data, "CatchFieldInvader"), 1) << "the field invader was played to its end";
    fs::remove_all(dir);
}

}  // namespace
