// Back on the main page after a level, through the real host: a won level claimed shows its rewards
// flying in and then the new balances, XP bar and home buttons; a lost level continued shows the
// demoted XP and rank. A restart on the same save shows the same page. A quit on the success panel
// loses nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// (The race's button shows only while the player is in a race.)
constexpr const char* kHomeButtons[] = {"button \"QUESTS\"", "button \"WANTED\"", "button \"ROADMAP\""};

ProcessResult Play(const fs::path& data, const std::string& scriptName) {
    return PlayScript(data, ScenarioScript(scriptName), 1, kScenarioNow);
}

// What the main page shows of the player's standing.
struct Standing {
    std::string gold, diamonds, xp, bar, badge;
    // The bar's text and the ranks pictured at its ends.
    std::string barShows;
};

void ExpectPage(const std::string& screen, const Standing& s) {
    EXPECT_EQ(Section(screen, "GoldCounter"), s.gold) << screen;
    EXPECT_EQ(Section(screen, "DiamondCounter"), s.diamonds) << screen;
    EXPECT_EQ(Section(screen, "XPCounter"), s.xp) << screen;
    EXPECT_TRUE(Has(screen, "slider " + s.barShows + " Canvas/HomeLayout/MainPage/XPBar: " + s.bar + ",")) << screen;
    EXPECT_TRUE(Has(screen, "button \"" + s.badge + "\" (image avatar_0, frame_0, rank_badge) Canvas/HomeLayout/MainPage/AvatarButton")) << screen;
}

void ExpectHomeButtons(const std::string& screen) {
    for (const char* button : kHomeButtons) EXPECT_TRUE(Has(screen, button)) << button << "\n" << screen;
}

TEST(ReturnToMainPageE2E, AWonLevelClaimedFliesItsRewardsInAndThePageShowsTheNewStanding) {
    const fs::path dir = FreshDir("zelta-e2e-return-claim");
    // Level 27 is the car-ticket street; the tow costs 250 of the 300 gold.
    const fs::path data =
        ReturningSave(dir, {{"CurrentLevel", 27}, {"IsAdActive", 0}, {"GoldCount", 300}, {"CarTicketLevelData", 0}});
    const auto run = Play(data, "return-claim.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    ExpectPage(Screen(run.out, 1), {"300", "0", "0", "0", "1", "\"0/40\" (image rank_badge_0, rank_badge_1)"});

    // 1.2 s after the claim: the three fly-ins on their way to the counters.
    const std::string flying = Screen(run.out, 2);
    EXPECT_EQ(Section(flying, "GoldUFO"), "+150") << flying;
    EXPECT_EQ(Section(flying, "DiamondUFO"), "+1") << flying;
    EXPECT_EQ(Section(flying, "XPUFO"), "+20") << flying;

    // Landed: 300 - 250 + 150 gold, 1 diamond, 20 XP of the 40 the next rank needs.
    const std::string landed = Screen(run.out, 3);
    const Standing after{"200", "1", "20", "0.5", "1", "\"20/40\" (image rank_badge_0, rank_badge_1)"};
    ExpectPage(landed, after);
    ExpectHomeButtons(landed);
    EXPECT_FALSE(Has(landed, "UFO\n")) << "every fly-in has landed: " << landed;
    EXPECT_EQ(StoredText(data, "GoldCount"), "200");

    const auto restart = Play(data, "main-page-at-start.txt");
    ASSERT_EQ(restart.exitCode, 0) << restart.out << restart.err;
    ExpectPage(LastScreen(restart.out), after);
    ExpectHomeButtons(LastScreen(restart.out));
    fs::remove_all(dir);
}

TEST(ReturnToMainPageE2E, ALostLevelContinuedShowsTheDemotedXPAndRank) {
    const fs::path dir = FreshDir("zelta-e2e-return-continue");
    // Level 23 is a car-cops level; counter 1 plays the wrong-plate driver. Rank II at 50 XP.
    const fs::path data = ReturningSave(
        dir, {{"IsAdActive", 0}, {"CurrentLevel", 23}, {"CarCopsLevelData", 1}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = Play(data, "return-continue.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 2) << run.out;
    // 50 of the 100 XP the third rank needs.
    ExpectPage(Screen(run.out, 1), {"0", "0", "50", "0.5", "2", "\"50/100\" (image rank_badge_1, rank_badge_2)"});

    // Demoted to rank I, whose threshold (0) is the new XP: 0 of the 40 the next rank needs.
    const std::string back = Screen(run.out, 2);
    const Standing after{"0", "0", "0", "0", "1", "\"0/40\" (image rank_badge_0, rank_badge_1)"};
    ExpectPage(back, after);
    ExpectHomeButtons(back);
    EXPECT_TRUE(Has(back, "button \"LEVEL 25\"")) << back;

    const auto restart = Play(data, "main-page-at-start.txt");
    ASSERT_EQ(restart.exitCode, 0) << restart.out << restart.err;
    ExpectPage(LastScreen(restart.out), after);
    fs::remove_all(dir);
}

// A quit or a crash while the success panel shows: the level counts as won, and the next start
// grants its rewards once, plainly, as a claim would report them; the start after that grants nothing.
TEST(UnclaimedRewardsE2E, AQuitOrACrashAtTheSuccessPanelGrantsItsRewardsOnceAtTheNextStart) {
    for (const std::string ending : {"quit", "crash"}) {
        SCOPED_TRACE(ending);
        const fs::path dir = FreshDir("zelta-e2e-unclaimed-" + ending);
        const fs::path data =
            ReturningSave(dir, {{"CurrentLevel", 27}, {"IsAdActive", 0}, {"GoldCount", 300}, {"CarTicketLevelData", 0}});
        std::string script = ReadFile(ScenarioScript("quit-at-success-panel.txt"));
        script.replace(script.rfind("quit"), 4, ending);
        const fs::path scriptFile = dir / "script.txt";
        std::ofstream(scriptFile) << script;
        const auto run = PlayScript(data, scriptFile, 1, kScenarioNow);
        ASSERT_TRUE(Has(LastScreen(run.out), "panel SuccessPanel")) << run.out << run.err;
        EXPECT_EQ(StoredText(data, "CurrentLevel"), "28");
        EXPECT_EQ(StoredText(data, "GoldCount"), "50") << "the tow paid, the rewards not yet";

        const auto second = Play(data, "main-page-at-start.txt");
        ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
        EXPECT_TRUE(Has(second.out, "Rewards of a level won in an earlier run and never claimed are granted now: "
                                    "150 gold, 1 diamonds, 10 XP, 50 badges."))
            << second.out;
        const Standing granted{"200", "1", "10", "0.25", "1", "\"10/40\" (image rank_badge_0, rank_badge_1)"};
        ExpectPage(LastScreen(second.out), granted);
        EXPECT_EQ(StoredText(data, "GoldCount"), "200");
        EXPECT_EQ(StoredText(data, "DiamondCount"), "1");
        EXPECT_EQ(StoredText(data, "XP"), "10");
        EXPECT_EQ(StoredText(data, "CurrentBadgeAmount"), "50");
        const std::string events = ReadFile(data / "analytics.jsonl");
        EXPECT_TRUE(Has(events, R"("name":"ResourceChange","properties":{"resource_name":"coin","change_amount":150,"balance":200,"context":"level_success_ui"})"))
            << events;
        EXPECT_TRUE(Has(events, R"("name":"ResourceChange","properties":{"resource_name":"star","change_amount":10,"balance":10,"context":"level_success_ui"})"))
            << events;

        const auto third = Play(data, "main-page-at-start.txt");
        ASSERT_EQ(third.exitCode, 0) << third.out << third.err;
        EXPECT_FALSE(Has(third.out, "never claimed")) << third.out;
        ExpectPage(LastScreen(third.out), granted);
        EXPECT_EQ(StoredText(data, "GoldCount"), "200");
        EXPECT_EQ(StoredText(data, "XP"), "10");
        fs::remove_all(dir);
    }
}

}  // namespace
