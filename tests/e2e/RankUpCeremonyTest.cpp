// The rank-up ceremony through the real host: it covers the whole screen until one of its buttons,
// every ceremony owed is shown once (two ranks at once, two ceremonies), and a quit or a crash while
// one is on screen leaves it owed, to be shown again at the next start and paid exactly once.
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

constexpr const char* kReward = "RankUpCanvas/RankUpScreen/RewardButton";

// A script file in dir: the lines of a checked-in script without its quit, then `more`.
fs::path Script(const fs::path& dir, const std::string& name, const std::string& from, const std::string& more) {
    std::string script;
    if (!from.empty()) {
        std::istringstream lines(ReadFile(ScenarioScript(from)));
        for (std::string line; std::getline(lines, line);)
            if (line != "quit") script += line + "\n";
    }
    script += more;
    const fs::path file = dir / name;
    std::ofstream(file) << script;
    return file;
}

ProcessResult Restart(const fs::path& data, const std::string& input) {
    return RunHost({"--fixed-step", "--seed", "3", "--now", "2026-03-10T10:00:00Z", "--data-dir", data.string()}, input);
}

bool CeremonyShown(const std::string& screen) { return Has(screen, "\"PROMOTED!\"") && Has(screen, "canvas RankUpCanvas"); }

TEST(RankUpCeremonyE2E, AfterTheFieldInvaderEveryPopupComesAloneAndTheCeremonyLastSurvivesQuitAndCrash) {
    const fs::path dir = FreshDir("zelta-e2e-rankup-field");
    // Level 2 (the field invader) 20 XP short of the second rank; the login calendar is due.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 2}});
    StoreText(data, "XP", "20");
    ForgetStored(data, "DailyRewardTimer");
    const std::string moves =
        "wait 3\ntap Canvas/DailyAttendance/Popup/Content/CloseButton\nwait 4\nscreen\n"
        // The roadmap tutorial opens the rank page; nothing else comes while it is up.
        "tap Canvas/HomeLayout/MainPage/RoadmapButton\nframes 5\nscreen\n"
        "tap RankPageCanvas/RankPage/CloseButton\nwait 3\nscreen\n"
        // The bus list's tutorial, then the stadium list's, each after the other's list has closed.
        "tap Canvas/HomeLayout/MainPage/BombButton\nwait 1\nscreen\n"
        "tap MissionsCanvas/BombMissionsList/BombMissions/CloseButton\nwait 2\nscreen\n"
        "tap Canvas/HomeLayout/MainPage/SwatButton\nwait 1\n"
        "tap MissionsCanvas/SwatMissionsList/SwatMissions/CloseButton\nwait 3\nscreen\n"
        "tap Canvas/BoostPopups/BoostExpPopup/Content/CloseButton\nwait 3\nscreen\n"
        // Under the ceremony neither PLAY nor a tab is reached.
        "tap Canvas/HomeLayout/MainPage/PlayButton\nframes 5\ntap Canvas/HomeLayout/BottomBar/TabButton0\nframes 5\nscreen\nquit\n";
    const auto run = PlayScript(data, Script(dir, "field.txt", "field-invader-catch.txt", moves), 3, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int n = ScreenCount(run.out);
    ASSERT_EQ(n, 13) << run.out;
    const std::string rankPage = Screen(run.out, 7);
    EXPECT_TRUE(Has(rankPage, "canvas RankPageCanvas")) << rankPage;
    EXPECT_FALSE(Has(rankPage, "canvas TutorialCanvas")) << "no tutorial over the rank page: " << rankPage;
    EXPECT_TRUE(Has(Screen(run.out, 8), "\"Open the bus escape missions\"")) << Screen(run.out, 8);
    const std::string busList = Screen(run.out, 9);
    EXPECT_TRUE(Has(busList, "panel BombMissionsList")) << busList;
    EXPECT_FALSE(Has(busList, "panel SwatMissionsList")) << "one list at a time: " << busList;
    EXPECT_FALSE(Has(busList, "canvas TutorialCanvas")) << busList;
    EXPECT_TRUE(Has(Screen(run.out, 10), "\"Open the stadium missions\"")) << Screen(run.out, 10);
    const std::string boost = Screen(run.out, 11);
    EXPECT_TRUE(Has(boost, "panel BoostExpPopup")) << boost;
    EXPECT_FALSE(Has(boost, "MissionsList")) << "the offer comes after the lists: " << boost;
    EXPECT_FALSE(CeremonyShown(boost)) << boost;

    const std::string ceremony = Screen(run.out, 12);
    ASSERT_TRUE(CeremonyShown(ceremony)) << ceremony;
    EXPECT_TRUE(Has(ceremony, "\"OFFICER II\"")) << ceremony;
    EXPECT_TRUE(Has(ceremony, "covered by RankUpCanvas/RankUpScreen/Station")) << ceremony;
    EXPECT_FALSE(Has(ceremony, "Canvas/HomeLayout/MainPage/PlayButton: reachable")) << ceremony;
    const std::string after = LastScreen(run.out);
    EXPECT_TRUE(CeremonyShown(after)) << "neither PLAY nor the shop ends it: " << after;
    EXPECT_EQ(StoredInt(data, "RankIndex"), 1);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 250);
    EXPECT_EQ(StoredInt(data, "RankUpCeremoniesOwed"), 1) << "quit with the ceremony on screen keeps it owed";

    // Shown again at the start; a crash then keeps it owed once more.
    const auto crashed = Restart(data, "wait 8\nscreen\ncrash\n");
    ASSERT_EQ(crashed.exitCode, 3) << crashed.out << crashed.err;
    EXPECT_TRUE(CeremonyShown(LastScreen(crashed.out))) << crashed.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 250);
    EXPECT_EQ(StoredInt(data, "RankUpCeremoniesOwed"), 1);

    // Its reward is paid once, and with it the ceremony is no longer owed.
    const auto paid = Restart(data, "wait 8\ntap " + std::string(kReward) + "\nframes 5\ntap " + kReward + "\nwait 2\nscreen\nquit\n");
    ASSERT_EQ(paid.exitCode, 0) << paid.out << paid.err;
    EXPECT_FALSE(CeremonyShown(LastScreen(paid.out))) << paid.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 1250);
    EXPECT_EQ(StoredInt(data, "RankUpCeremoniesOwed"), 0);

    const auto again = Restart(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_FALSE(CeremonyShown(again.out)) << again.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 1250);
    EXPECT_EQ(StoredInt(data, "RankIndex"), 1);
    fs::remove_all(dir);
}

TEST(RankUpCeremonyE2E, TwoRanksAtOnceShowTwoCeremoniesOfTheFinalRankEachPayingOnceAcrossACrash) {
    const fs::path dir = FreshDir("zelta-e2e-rankup-two");
    // A won pull-over's 30 XP lifts 70 to 100: the second and the third rank at once.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}, {"PullOverLevel", 0}, {"XP", 70}, {"QuestTutorialShowed", 1},
                                              {"BombTutorialShowed", 1}, {"ShooterTutorialShowed", 1},
                                              {"RoadMapTutorialShowed", 1}});
    const std::string moves =
        "tap Canvas/HomeLayout/BottomBar/TabButton4\nwait 1\ntap Canvas/HomeLayout/BottomBar/TabButton2\nwait 8\n"
        "tap Canvas/BoostPopups/BoostExpPopup/Content/CloseButton\nwait 3\nscreen\n"
        "tap " + std::string(kReward) + "\nwait 3\nscreen\ncrash\n";
    const auto run = PlayScript(data, Script(dir, "two.txt", "pullover-win.txt", moves), 7, kScenarioNow);
    ASSERT_EQ(run.exitCode, 3) << run.out << run.err;
    const int n = ScreenCount(run.out);
    ASSERT_GE(n, 2) << run.out;
    const std::string first = Screen(run.out, n - 1), second = Screen(run.out, n);
    ASSERT_TRUE(CeremonyShown(first)) << first;
    EXPECT_TRUE(Has(first, "\"OFFICER III\"")) << "the rank current at its start: " << first;
    ASSERT_TRUE(CeremonyShown(second)) << "the second rank's own ceremony: " << second;
    EXPECT_TRUE(Has(second, "\"OFFICER III\"")) << second;
    EXPECT_EQ(StoredInt(data, "RankIndex"), 2);
    EXPECT_EQ(StoredText(data, "RankGiftVerilenler"), "1,1,1,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(StoredInt(data, "RankUpCeremoniesOwed"), 1);
    const int afterFirst = StoredInt(data, "GoldCount");

    // The crash left the second owed: shown once more at the start, paid once, then never again.
    const auto restart = Restart(data, "wait 8\nscreen\ntap " + std::string(kReward) + "\nwait 3\nscreen\nquit\n");
    ASSERT_EQ(restart.exitCode, 0) << restart.out << restart.err;
    ASSERT_EQ(ScreenCount(restart.out), 2) << restart.out;
    EXPECT_TRUE(CeremonyShown(Screen(restart.out, 1))) << restart.out;
    EXPECT_FALSE(CeremonyShown(Screen(restart.out, 2))) << restart.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), afterFirst + 1000);
    EXPECT_EQ(StoredInt(data, "RankUpCeremoniesOwed"), 0);

    const auto again = Restart(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_FALSE(CeremonyShown(again.out)) << again.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), afterFirst + 1000);
    fs::remove_all(dir);
}

}  // namespace
