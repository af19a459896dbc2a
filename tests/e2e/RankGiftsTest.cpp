// The rank road through the real host: a won pull-over lifts a returning player past the second
// rank's threshold; when the XP lands the rank's gifts are paid once, and never again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The won pull-over, then back to the home tab through another one: the main page shows again and
// flies the level's rewards in; the XP landing settles the rank.
fs::path WinAndReturnHome(const fs::path& dir) {
    std::istringstream won(ReadFile(ScenarioScript("pullover-win.txt")));
    std::string script;
    for (std::string line; std::getline(won, line);)
        if (line != "quit") script += line + "\n";
    script += "tap Canvas/HomeLayout/BottomBar/TabButton4\nwait 1\ntap Canvas/HomeLayout/BottomBar/TabButton2\nwait 8\nscreen\nquit\n";
    const fs::path file = dir / "win-and-return-home.txt";
    std::ofstream(file) << script;
    return file;
}

TEST(RankGiftsE2E, AWinPastTheSecondRankPaysItsGiftsOnceAndAgainNever) {
    const fs::path dir = FreshDir("zelta-e2e-rank-gifts");
    // At level 19 (a pull-over in the shipped order) with 20 XP, 20 below the second rank's 40.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"PullOverLevel", 0}, {"XP", 20}});
    const auto run = PlayScript(data, WinAndReturnHome(dir), 7, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string home = Screen(run.out, ScreenCount(run.out));
    ASSERT_TRUE(Has(home, "panel HomeLayout")) << home;
    EXPECT_TRUE(Has(home, "text \"325\"")) << home;

    // The win pays 225 gold, 2 diamonds and 30 XP (as in the pull-over scenario); the second rank
    // adds its 100 gold and 5 diamonds.
    const auto paid = [&] {
        EXPECT_EQ(StoredText(data, "XP"), "50");
        EXPECT_EQ(StoredInt(data, "RankIndex"), 1);
        EXPECT_EQ(StoredInt(data, "GoldCount"), 325);
        EXPECT_EQ(StoredInt(data, "DiamondCount"), 7);
        EXPECT_EQ(StoredText(data, "RankGiftVerilenler"), "1,1,0,0,0,0,0,0,0,0,0,0,0");
    };
    paid();

    const auto again =
        RunHost({"--fixed-step", "--now", "2026-03-10T10:00:00Z", "--data-dir", data.string()}, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(again.out, "panel HomeLayout")) << again.out;
    paid();
    fs::remove_all(dir);
}

}  // namespace
