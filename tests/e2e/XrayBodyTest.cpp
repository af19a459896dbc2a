// The body cabin played through the real host from a script: one man searched and released, one
// released with a pistol on him, one arrested with nothing on him.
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

TEST(XrayBodyE2E, SearchedReleasedAndArrestedMenEndTheCabinWithTheirScore) {
    const fs::path dir = FreshDir("zelta-e2e-xray-body");
    // Level 12 of the shipped order is a body-cabin level.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 12}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = PlayScript(data, ScenarioScript("xray-body-search-release-arrest.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 7) << run.out;

    EXPECT_TRUE(Has(Screen(run.out, 1), "level: xray cabin 0 (Lunch break) resisting | success 1.0 | man 1/3 Oliver in the cabin | "
                                        "tablet: xray_item_Hamburger xray_item_Kupa | buttons: search release arrest"))
        << Screen(run.out, 1);
    // The first drag lays the hands on the first zone; its bar fills with the finger lifted.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| tablet: off | frisk 1/2 bar 0.00 zones: Kupa")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 3), "frisk")) << "the last item ends the frisk: " << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| analysis: \"Hamburger\" harmless; \"Cup\" harmless;")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "XrayKabinUI/AnalysisPanel/ReleaseButton: reachable")) << Screen(run.out, 4);
    // Releasing a harmless man is right; releasing one with a pistol is wrong.
    EXPECT_TRUE(Has(Screen(run.out, 5), "success 1.0 | man 2/3 Lucas in the cabin | tablet: xray_item_Tabanca")) << Screen(run.out, 5);
    EXPECT_TRUE(Has(Screen(run.out, 6), "success 0.7 | man 3/3 Mateo in the cabin | tablet: | buttons")) << Screen(run.out, 6);
    // Arresting a man with nothing on him is wrong too: 0.4 of the full 150.
    const std::string end = Screen(run.out, 7);
    EXPECT_TRUE(Has(end, "panel SuccessPanel")) << end;
    EXPECT_EQ(Section(end, "GoldSection"), "60") << end;
    EXPECT_EQ(StoredText(data, "XrayKabinNumber"), "1");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "13");
    fs::remove_all(dir);
}

}  // namespace
