// The island through the real host: the island tab held on a fresh island until the badges run out
// (two areas, their rewards, a restart on the same save), and the last badge of an island, which
// brings up the next one.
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

constexpr int kSeed = 11;
constexpr const char* kFirstIslandShown = "2026-03-10T09:00:00Z";
// The island tab, then its cup counter, which leads to the league.
const std::string kOpenIslandThenCups =
    "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton3\nwait 2\nscreen\ntap IslandCanvas/CupCounter\nwait 1\nscreen\nquit\n";
constexpr const char* kSecondAreaAtFive = "text \"island 1 of 6, area 2/5, built: 1, revealed: 1 2, paid 5/40, building fill 0.20\"";

std::vector<std::string> IslandProgress(const fs::path& data) {
    std::vector<std::string> out;
    for (const auto& line : AnalyticsLines(data))
        if (line.value("type", "") == "event" && line.value("name", "") == "Island")
            out.push_back(line["properties"]["island_number"].get<std::string>() + ":" +
                          line["properties"]["island_progress"].get<std::string>());
    return out;
}

TEST(IslandE2E, FortyFiveBadgesHeldPayTheFirstAreaAndFiveOfTheSecondAndARestartFindsThemSo) {
    const fs::path dir = FreshDir("zelta-e2e-island-hold");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"CurrentBadgeAmount", 45}, {"GoldCount", 100}});
    const auto run = RunHost({"--fixed-step", "--seed", std::to_string(kSeed), "--now", kFirstIslandShown, "--data-dir",
                              data.string(), "--remote-config-fail", "--script", ScenarioScript("island-hold-45.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string opened = Screen(run.out, 1);
    for (const char* part : {"text \"Hollywood\"", "text \"1/5\"", "text \"45\"", "text \"40\"", "text \"Hold the island to build!\"",
                             "text \"island 1 of 6, area 1/5, built: none, revealed: none, paid 0/40, building fill 0.10\"",
                             "button \"X\" IslandCanvas/CloseButton: reachable", "button \"0\" (image icon_cup) IslandCanvas/CupCounter: reachable"})
        EXPECT_TRUE(Has(opened, part)) << part << "\n" << opened;

    // Out of badges the button has gone; the second area stands at 5 of 40 and revealed.
    const std::string built = Screen(run.out, 2);
    for (const char* part : {"text \"2/5\"", "text \"35\"", kSecondAreaAtFive, "button \"5\" (image icon_cup) IslandCanvas/CupCounter: reachable"})
        EXPECT_TRUE(Has(built, part)) << part << "\n" << built;
    EXPECT_FALSE(Has(built, "BadgeButton")) << built;
    EXPECT_FALSE(Has(built, "Hold the island to build!")) << built;

    auto expectSaved = [&] {
        EXPECT_EQ(StoredInt(data, "CurrentIslandIndex"), 0);
        EXPECT_EQ(StoredInt(data, "CurrentAreaIndex"), 1);
        EXPECT_EQ(StoredInt(data, "CurrentAreaPriceGiven"), 5);
        EXPECT_EQ(StoredText(data, "IslandShowState"), "1,1,0,0,0|0,0,0,0,0|0,0,0,0,0|0,0,0,0,0|0,0,0,0,0|0,0,0,0,0");
        EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 0);
        EXPECT_EQ(StoredInt(data, "UsedBadgeAmount"), 45);
        EXPECT_EQ(StoredInt(data, "CurrentCupsAmount"), 5);
        EXPECT_EQ(StoredInt(data, "GoldCount"), 105);
        EXPECT_EQ(StoredInt(data, "IsIslandTutorialShowed"), 1);
    };
    expectSaved();

    // The next start opens the island where it was left; the hint text stays away.
    const auto again = RunConsole(data, kOpenIslandThenCups, {"--seed", std::to_string(kSeed), "--remote-config-fail"});
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    const std::string reopened = Screen(again.out, 1);
    for (const char* part : {kSecondAreaAtFive, "text \"2/5\"", "text \"35\"", "button \"5\" (image icon_cup) IslandCanvas/CupCounter: reachable"})
        EXPECT_TRUE(Has(reopened, part)) << part << "\n" << reopened;
    EXPECT_FALSE(Has(reopened, "Hold the island to build!")) << reopened;
    expectSaved();
    // The cups lead to the league's tab, and the island scene goes.
    const std::string league = Screen(again.out, 2);
    EXPECT_TRUE(Has(league, "Canvas/HomeLayout/BottomBar/TabButton4: selected")) << league;
    EXPECT_FALSE(Has(league, "IslandScene")) << league;
    EXPECT_FALSE(Has(league, "canvas IslandCanvas")) << league;
    fs::remove_all(dir);
}

// On the shipped remote configuration (its prices and rewards are the built-in ones), so that
// analytics starts and the island events are written.
TEST(IslandE2E, TheLastBadgeOfTheFirstIslandCompletesItAndTheSecondIslandIsCurrentTwoSecondsLater) {
    const fs::path dir = FreshDir("zelta-e2e-island-last");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"CurrentBadgeAmount", 1}});
    // A save that has never opened the island holds none of its keys yet.
    StoreInt(data, "CurrentAreaIndex", 4);
    StoreInt(data, "CurrentAreaPriceGiven", 39);
    const auto run = PlayScript(data, ScenarioScript("island-last-badge.txt"), kSeed, kFirstIslandShown);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    EXPECT_EQ(IslandProgress(data), (std::vector<std::string>{"0:5/5", "1:0/5"}));
    EXPECT_EQ(StoredText(data, "IslandState"), "1,0,0,0,0,0");
    EXPECT_EQ(StoredInt(data, "CurrentIslandIndex"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentAreaIndex"), 0);
    EXPECT_EQ(StoredInt(data, "CurrentAreaPriceGiven"), 0);
    EXPECT_EQ(StoredInt(data, "CurrentCupsAmount"), 5);

    // Just after: the finished island still on the platform.
    const std::string done = Screen(run.out, 1);
    EXPECT_TRUE(Has(done, "text \"island 1 of 6 (complete), area 5/5, built: 1 2 3 4 5")) << done;
    // Two seconds later: the second island, its first area priced 60.
    const std::string next = Screen(run.out, 2);
    for (const char* part : {"text \"Manhattan\"", "text \"1/5\"", "text \"60\"",
                             "text \"island 2 of 6, area 1/5, built: none, revealed: none, paid 0/60, building fill 0.10\""})
        EXPECT_TRUE(Has(next, part)) << part << "\n" << next;
    fs::remove_all(dir);
}

TEST(IslandE2E, TheBackdropLeadsToTheStateMapWhichClosesIntoBrowsingTheIslands) {
    const fs::path dir = FreshDir("zelta-e2e-island-map");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}});
    StoreInt(data, "CurrentIslandIndex", 2);
    const auto run = RunHost({"--fixed-step", "--seed", std::to_string(kSeed), "--now", kFirstIslandShown, "--data-dir",
                              data.string(), "--remote-config-fail", "--script", ScenarioScript("island-state-map.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string backdrop = Screen(run.out, 1);
    for (const char* part : {"text \"Your islands\"", "button \"STATE MAP\" IslandCanvas/Backdrop/StateMapButton: reachable",
                             "text \"Las Vegas\""})
        EXPECT_TRUE(Has(backdrop, part)) << part << "\n" << backdrop;

    // The map: the states up to the third open, the three after it locked, the third one named.
    const std::string map = Screen(run.out, 2);
    for (const char* part : {"press area IslandCanvas/StateMap at 540 1060: reachable", "panel State3 (sprite island_state)", "image icon_lock", "text \"Nevada\"",
                             "button \"X\" IslandCanvas/StateMapCloseButton: reachable"})
        EXPECT_TRUE(Has(map, part)) << part << "\n" << map;
    EXPECT_FALSE(Has(map, "panel State2 (sprite")) << "the current state has no lock\n" << map;
    EXPECT_FALSE(Has(map, "text \"island 3 of 6")) << "the platform hides behind the map\n" << map;

    // Browsing: both paging buttons, then the second island, fully built and without counters.
    const std::string browsing = Screen(run.out, 3);
    for (const char* part : {"button \"<\" IslandCanvas/PreviousIsland: reachable", "button \">\" IslandCanvas/NextIsland: reachable",
                             "button \"X\" IslandCanvas/CloseButton: reachable"})
        EXPECT_TRUE(Has(browsing, part)) << part << "\n" << browsing;
    EXPECT_FALSE(Has(browsing, "panel StateMap")) << browsing;
    const std::string paged = Screen(run.out, 4);
    for (const char* part : {"text \"Manhattan\"", "text \"island 2 of 6, area 5/5, built: 1 2 3 4 5, revealed: none\""})
        EXPECT_TRUE(Has(paged, part)) << part << "\n" << paged;
    EXPECT_FALSE(Has(paged, "LeftCounter")) << paged;
    EXPECT_FALSE(Has(paged, "RightCounter")) << paged;
    fs::remove_all(dir);
}

// The island tab's own title and loading line give way to the island's canvas once it has loaded,
// at the first visit and at a later one, and the island built on that second visit is saved.
TEST(IslandE2E, TheTabsLoadingTextsLeaveTheScreenOnceTheIslandIsThere) {
    const fs::path dir = FreshDir("zelta-e2e-island-loading");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"CurrentBadgeAmount", 3}});
    const auto run = RunConsole(data,
                                "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton3\nwait 2\nscreen\n"
                                "tap Canvas/HomeLayout/BottomBar/TabButton2\nwait 1\ntap Canvas/HomeLayout/BottomBar/TabButton3\n"
                                "wait 2\nscreen\npress 540 900\nhold 2\nwait 2\nquit\n",
                                {"--seed", std::to_string(kSeed), "--remote-config-fail"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (int visit = 1; visit <= 2; ++visit) {
        const std::string shown = Screen(run.out, visit);
        EXPECT_TRUE(Has(shown, "canvas IslandCanvas")) << shown;
        EXPECT_TRUE(Has(shown, "text \"Hollywood\"")) << shown;
        EXPECT_FALSE(Has(shown, "Loading the island...")) << shown;
        EXPECT_FALSE(Has(shown, "text \"ISLAND\"")) << shown;
    }
    EXPECT_EQ(StoredInt(data, "CurrentAreaPriceGiven"), 3);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 0);
    fs::remove_all(dir);
}

}  // namespace
