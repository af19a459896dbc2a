// The tribune clean-up through the real host, entered as a player enters it: at level 2 the main
// page's tribune button opens the mission window, mission 1 plays; the ten intruders of the seed,
// tapped where the level's line puts them, win it; the claim pays the mission's rewards and the
// window then shows mission 1 completed, mission 2 to play and mission 3 locked.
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

TEST(TribuneE2E, MissionOneWonByTappingTheTenIntrudersPaysItsRewardsAndTheWindowMovesOn) {
    const fs::path dir = FreshDir("zelta-e2e-tribune-mission-0");
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 2}});
    // Two levels played: the narrator has introduced the street patrol of levels 0 and 1.
    StoreText(data, "IsCaptainShowedLevels", "1,0,1,1,0,1,1,0,0,0,0,0,0,0");
    const auto run = PlayScript(data, ScenarioScript("tribune-mission-0.txt"), 3, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    ASSERT_EQ(ScreenCount(out), 8) << out;

    const std::string window = Screen(out, 1);
    EXPECT_TRUE(Has(window, "button \"PLAY\" TribuneCanvas/TribuneList/TribuneMissions/Missions/Mission0/PlayButton: reachable"))
        << window;
    EXPECT_TRUE(Has(window, "text \"MISSION 1\"")) << window;
    EXPECT_TRUE(Has(window, "text \"MISSION 4\"")) << window;
    EXPECT_FALSE(Has(window, "Mission1/PlayButton")) << "the coming missions are locked";

    const std::string stand = Screen(out, 2);
    EXPECT_TRUE(Has(stand, "scenes: MainSceneNew (active), TribuneCleanup\n")) << stand;
    EXPECT_TRUE(Has(stand, "level: tribune mission 0 (press to start) | timer 01:00 green | caught 0/10 | banner \"NORTH STAND\" | "
                           "stand 12 x 12 (X intruder, - caught, . supporter): "))
        << stand;
    EXPECT_TRUE(Has(stand, "text \"Tap the fans in the rival jersey!\"")) << stand;
    EXPECT_TRUE(Has(Screen(out, 3), "| timer 00:59 green | caught 1/10 |")) << "the first tap starts the countdown and catches";
    EXPECT_TRUE(Has(Screen(out, 4), "| caught 9/10 |")) << Screen(out, 4);
    EXPECT_TRUE(Has(Screen(out, 5), "| caught 10/10 |")) << Screen(out, 5);
    EXPECT_TRUE(Has(Screen(out, 5), "| ended: won")) << Screen(out, 5);

    const std::string panel = Screen(out, 6);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_FALSE(Has(panel, "TribuneCleanup")) << "unloaded behind the panel";
    EXPECT_EQ(Section(panel, "GoldSection"), "100");
    EXPECT_EQ(Section(panel, "DiamondSection"), "1");
    EXPECT_EQ(Section(panel, "RozetSection"), "50");
    EXPECT_EQ(Section(panel, "XPSection"), "10");

    const std::string next = Screen(out, 8);
    EXPECT_TRUE(Has(next, "text \"MISSION 1\"")) << next;
    EXPECT_TRUE(Has(next, "text \"COMPLETED\"")) << next;
    EXPECT_TRUE(Has(next, "button \"PLAY\" TribuneCanvas/TribuneList/TribuneMissions/Missions/Mission1/PlayButton: reachable"))
        << next;
    EXPECT_FALSE(Has(next, "Mission0/PlayButton")) << next;
    EXPECT_FALSE(Has(next, "Mission2/PlayButton")) << next;
    EXPECT_TRUE(Has(next, "text \"MISSION 3\"")) << next;

    // The returning save starts from zero balances and the first mission.
    EXPECT_EQ(StoredInt(data, "TribuneCurrentMissionIndex"), 1);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);
    EXPECT_EQ(StoredInt(data, "DiamondCount"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 50);
    EXPECT_EQ(StoredInt(data, "XP"), 20);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 2) << "an operation leaves the main level where it is";

    // Its level end names the win; the tribune is loaded without a frame-rate recording, so the
    // event carries no frame rates rather than a start value or the last level's.
    int ends = 0;
    for (const auto& line : AnalyticsLines(data)) {
        if (line.value("name", "") != "LevelEnd") continue;
        ++ends;
        const auto& p = line["properties"];
        EXPECT_EQ(p.value("level_type", ""), "Tribune") << line.dump();
        EXPECT_EQ(p.value("result", ""), "Win") << line.dump();
        EXPECT_FALSE(p.contains("average_fps")) << line.dump();
        EXPECT_FALSE(p.contains("lowest_fps")) << line.dump();
    }
    EXPECT_EQ(ends, 1);
    fs::remove_all(dir);
}

}  // namespace
