// Menu wiring a player meets through the real host: the island's tutorial after the first closing
// of the rank page, every officer equipped and shown, and the boosts' warnings at a start.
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

constexpr const char* kIslandTab = "Canvas/HomeLayout/BottomBar/TabButton3";

// The rank page opened from the main page, its narrator line tapped away, then closed: the island's
// tutorial follows.
const std::string kRankPageThenClose =
    "wait 8\ntap Canvas/HomeLayout/MainPage/RoadmapButton\nwait 2\ntap NarratorCanvas/View/SpeechBox\nwait 1\n"
    "tap NarratorCanvas/View/SpeechBox\nwait 1\ntap RankPageCanvas/RankPage/CloseButton\nwait 2\nscreen\n";

}  // namespace

TEST(MenuWiringE2E, TheIslandTutorialFocusesTheIslandTabAndItsPressOpensTheIsland) {
    const fs::path dir = FreshDir("zelta-e2e-wiring-island-tutorial");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}});
    const auto run = RunConsole(data, kRankPageThenClose + "tap " + kIslandTab + "\nwait 2\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string focused = Screen(run.out, 1);
    for (const char* part : {"canvas TutorialCanvas", "text \"Visit your island\"", "Canvas/HomeLayout/BottomBar/TabButton3: reachable",
                             "Canvas/HomeLayout/BottomBar/TabButton2: selected, covered by TutorialCanvas/Overlay/Dark"})
        EXPECT_TRUE(Has(focused, part)) << part << "\n" << focused;
    EXPECT_FALSE(Has(run.out, "the tutorial ends at once")) << run.out;

    const std::string island = Screen(run.out, 2);
    EXPECT_FALSE(Has(island, "canvas TutorialCanvas")) << island;
    EXPECT_TRUE(Has(island, "canvas IslandCanvas")) << island;
    EXPECT_EQ(StoredInt(data, "MainPageIslandTutorialShowed"), 1);

    // Shown once: the next closing of the rank page brings no tutorial.
    const auto again = RunConsole(data, kRankPageThenClose + "quit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_FALSE(Has(Screen(again.out, 1), "canvas TutorialCanvas")) << again.out;
}

TEST(MenuWiringE2E, EveryOfficerCanBeEquippedAndShownOnTheMainPage) {
    const fs::path dir = FreshDir("zelta-e2e-wiring-officers");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"TotalSessionCount", 5}});
    // Every officer owned.
    StoreText(data, "InventoryStates",
              "1,1,1,1,1,1,1,1,1,1,1,1|1,0,0,0,0,0,0,0,0,0|1,0,0,0,0,0,0,0,0,0,0,0|1,0,0,0,0,0,0,0,0,0,0,0");
    std::string script = "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton1\nframes 5\n";
    for (int cell = 11; cell >= 0; --cell) {
        script += "tap Canvas/HomeLayout/InventoryPage/TabPages/InventoryTab0/Cell" + std::to_string(cell) + "\nframes 3\n";
        script += "tap Canvas/HomeLayout/BottomBar/TabButton2\nwait 1\ntap Canvas/HomeLayout/BottomBar/TabButton1\nframes 5\n";
    }
    // Officer 7 stays equipped for the next start.
    script += "tap Canvas/HomeLayout/InventoryPage/TabPages/InventoryTab0/Cell7\nframes 3\nquit\n";
    const auto run = RunConsole(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(Has(run.out, "no police animator")) << run.out;
    EXPECT_FALSE(Has(run.out, "No character")) << run.out;
    EXPECT_EQ(StoredInt(data, "SelectedCharacter"), 7);

    const auto again = RunConsole(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(Screen(again.out, 1), "panel MainPage")) << again.out;
    EXPECT_FALSE(Has(again.out, "No character")) << again.out;
}

TEST(MenuWiringE2E, AStartWhileBothBoostsRunWordsTheirWarningsFromTheLoadedTexts) {
    const fs::path dir = FreshDir("zelta-e2e-wiring-boost-warnings");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}});
    // kScenarioNow is 9:00; the boosts end at 9:25 and 9:28.
    StoreText(data, "CoinBoostEndUtc", "3/10/2026 9:25:00 AM");
    StoreText(data, "ExpBoostEndUtc", "3/10/2026 9:28:00 AM");
    const auto run = RunConsole(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(Has(run.out, "Localization key not found")) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "panel MainPage")) << run.out;
    // The boosts run on: their end times are kept.
    EXPECT_EQ(StoredText(data, "CoinBoostEndUtc"), "3/10/2026 9:25:00 AM");
    EXPECT_EQ(StoredText(data, "ExpBoostEndUtc"), "3/10/2026 9:28:00 AM");
}
