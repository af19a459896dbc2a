// The passport check played through the real host from a script: the first passport level with its
// tutorial, a stroke drawn on the passport with the finger, the three passengers decided right.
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

TEST(PassportE2E, TheFirstLevelsTutorialPlayedThroughSucceedsInFull) {
    const fs::path dir = FreshDir("zelta-e2e-passport-first");
    // Level 3 of the shipped order is a passport level; no passport level has been played yet.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 3}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("passport-first-level.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;

    const std::string first = Screen(run.out, 1);
    EXPECT_TRUE(Has(first, "level: passport level 0 | wrong 0 | passenger 1/3 Marco at the desk | says \"Just a quick holiday, "
                           "officer. Nothing to see here.\" | passport \"Spain\" / \"Visitor\" / \"Marco Rossi\" / \"12 March 1987\" | "
                           "buttons: suspicious approve | greyed approve | pad at 226 646 854 1273 0 px"))
        << first;
    EXPECT_TRUE(Has(first, "Something is wrong with this passport. Mark it as suspicious!")) << "the hint at the suspicious button";

    // The approve tap is refused; the stroke stamps 5 rows from column 6 to 23 and opens the arrest panel.
    const std::string drawn = Screen(run.out, 2);
    EXPECT_TRUE(Has(drawn, "passenger 1/3 Marco at the desk")) << drawn;
    EXPECT_TRUE(Has(drawn, "| buttons: arrest release | greyed release | pad at 226 646 854 1273 (draw) 90 px "
                           "12[6-23] 13[6-23] 14[6-23] 15[6-23] 16[6-23]"))
        << drawn;
    EXPECT_TRUE(Has(drawn, "\"ARREST\"") && Has(drawn, "\"RELEASE\"")) << drawn;
    EXPECT_FALSE(Has(drawn, "Draw on the passport to mark it!")) << "the drawing hint goes with the first line";

    EXPECT_TRUE(Has(Screen(run.out, 3), "| takedown triple jump")) << Screen(run.out, 3);
    const std::string second = Screen(run.out, 4);
    EXPECT_TRUE(Has(second, "passenger 2/3 Tiago at the desk")) << second;
    EXPECT_TRUE(Has(second, "| buttons: suspicious approve | greyed suspicious | pad at 226 646 854 1273 0 px")) << second;
    const std::string third = Screen(run.out, 5);
    EXPECT_TRUE(Has(third, "passenger 3/3 Emma at the desk")) << third;
    EXPECT_TRUE(Has(third, "| buttons: suspicious approve | pad at")) << "no tutorial for passenger 2: " << third;
    EXPECT_FALSE(Has(third, "greyed")) << third;

    const std::string end = Screen(run.out, 6);
    EXPECT_TRUE(Has(end, "panel SuccessPanel")) << end;
    EXPECT_EQ(Section(end, "GoldSection"), "150") << "full success";
    EXPECT_EQ(StoredText(data, "PassportCheckLevelNumber"), "1");
    EXPECT_EQ(StoredText(data, "PassportAnimationCounter"), "1");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "4");
    fs::remove_all(dir);
}

}  // namespace
