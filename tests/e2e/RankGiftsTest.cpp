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
    // The ceremony left on screen at the quit is still owed: it comes again, over the main page.
    EXPECT_TRUE(Has(again.out, "\"PROMOTED!\"")) << again.out;
    paid();
    fs::remove_all(dir);
}


// The script's moves after the won pull-over's return home: the roadmap tutorial points at the
// roadmap button, which opens the rank page; closed, the queue shows the XP boost offer (closed too)
// and then the second rank's ceremony, whose reward is taken.
fs::path WinThenRankPageAndCeremony(const fs::path& dir) {
    std::istringstream won(ReadFile(ScenarioScript("pullover-win.txt")));
    std::string script;
    for (std::string line; std::getline(won, line);)
        if (line != "quit") script += line + "\n";
    script += "tap Canvas/HomeLayout/BottomBar/TabButton4\nwait 1\ntap Canvas/HomeLayout/BottomBar/TabButton2\nwait 8\n"
              "tap Canvas/HomeLayout/MainPage/RoadmapButton\nframes 5\nscreen\n"
              "tap RankPageCanvas/RankPage/CloseButton\nwait 1\n"
              "tap Canvas/BoostPopups/BoostExpPopup/Content/CloseButton\nwait 3\nscreen\n"
              "tap RankUpCanvas/RankUpScreen/RewardButton\nwait 1\nscreen\nquit\n";
    const fs::path file = dir / "win-rank-page-ceremony.txt";
    std::ofstream(file) << script;
    return file;
}

TEST(RankGiftsE2E, TheRankPageMarksTheNewRankAndItsCeremonyPaysItsRewardOnce) {
    const fs::path dir = FreshDir("zelta-e2e-rank-ceremony");
    // The quest and operation tutorials were seen already; the roadmap's has not been.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"PullOverLevel", 0}, {"XP", 20}, {"QuestTutorialShowed", 1},
                                              {"BombTutorialShowed", 1}, {"ShooterTutorialShowed", 1}});
    const auto run = PlayScript(data, WinThenRankPageAndCeremony(dir), 7, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int screens = ScreenCount(run.out);
    ASSERT_GE(screens, 3) << run.out;

    // The rank page: thirteen rows, the second one (reached by the win) marked as the player's.
    const std::string ranks = Screen(run.out, screens - 2);
    EXPECT_TRUE(Has(ranks, "canvas RankPageCanvas")) << ranks;
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(Has(ranks, "RankPageCanvas/RankPage/Content/Rank" + std::to_string(i) + "/")) << i << "\n" << ranks;
    const size_t you = ranks.find("\"YOU\"");
    ASSERT_NE(you, std::string::npos) << ranks;
    EXPECT_EQ(ranks.find("\"YOU\"", you + 1), std::string::npos) << "one row is the player's: " << ranks;
    EXPECT_LT(ranks.find("Content/Rank1/"), ranks.find("Content/Rank2/"));
    EXPECT_GT(you, ranks.rfind("Content/Rank0/")) << ranks;
    EXPECT_LT(you, ranks.find("Content/Rank2/")) << ranks;

    // Closed, the ceremony: the new rank, its reward and continue.
    const std::string ceremony = Screen(run.out, screens - 1);
    EXPECT_TRUE(Has(ceremony, "canvas RankUpCanvas")) << ceremony;
    EXPECT_TRUE(Has(ceremony, "\"PROMOTED!\"")) << ceremony;
    EXPECT_TRUE(Has(ceremony, "\"OFFICER II\"")) << ceremony;
    EXPECT_TRUE(Has(ceremony, "\"CLAIM 1000 GOLD\" RankUpCanvas/RankUpScreen/RewardButton: reachable")) << ceremony;
    EXPECT_TRUE(Has(ceremony, "\"CONTINUE\" RankUpCanvas/RankUpScreen/ContinueButton: reachable")) << ceremony;

    // The reward: 1000 gold more, the ceremony gone, the main page back on the home tab.
    const std::string home = LastScreen(run.out);
    EXPECT_FALSE(Has(home, "canvas RankUpCanvas")) << home;
    EXPECT_TRUE(Has(home, "\"HOME\" (image tab_back_active, tab_home) Canvas/HomeLayout/BottomBar/TabButton2: selected")) << home;
    // The first closing of the rank page brings the island's tutorial: the island tab is the way on.
    EXPECT_TRUE(Has(home, "button \"ROADMAP\" Canvas/HomeLayout/MainPage/RoadmapButton: covered by TutorialCanvas/Overlay/Dark"))
        << home;
    EXPECT_TRUE(Has(home, "\"ISLAND\" (image tab_back_active, tab_island) Canvas/HomeLayout/BottomBar/TabButton3: reachable")) << home;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 1325);

    // A restart grants nothing again and shows no ceremony.
    const auto again =
        RunHost({"--fixed-step", "--now", "2026-03-10T10:00:00Z", "--data-dir", data.string()}, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_FALSE(Has(again.out, "canvas RankUpCanvas")) << again.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 1325);
    EXPECT_EQ(StoredText(data, "RankGiftVerilenler"), "1,1,0,0,0,0,0,0,0,0,0,0,0");
    fs::remove_all(dir);
}
}  // namespace
