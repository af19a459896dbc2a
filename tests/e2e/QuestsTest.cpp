// The quests through the real host: a returning player's first main-menu visit rolls the first
// daily quests and opens the page; a pull-over fine counts on the current fine quest; a restart a
// day and a minute later finds the next roll. The wanted board and the quest page on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 7;
// The first visit's "now", and a day (the shipped daily roll lifetime) and a minute later.
constexpr const char* kVisit = "2026-03-10T09:00:00Z";
constexpr const char* kNextDay = "2026-03-11T09:01:00Z";
constexpr int kFineQuest = 18;

std::vector<int> Ints(const std::string& stored) {
    std::vector<int> out;
    std::stringstream in(stored);
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
    return out;
}

struct FirstVisit {
    fs::path dir;
    fs::path data;
    ProcessResult run;
};

// At level 19 (a pull-over in the shipped order) with the quest keys at their defaults.
FirstVisit PlayFirstVisit(const std::string& name) {
    FirstVisit visit;
    visit.dir = FreshDir(name);
    visit.data = ReturningSave(visit.dir, {{"CurrentLevel", 19}, {"PullOverLevel", 0}});
    for (const std::string& key : kReturningQuests) ForgetStored(visit.data, key);
    const std::string before = StoredText(visit.data, "SelectedQuestIDs");
    EXPECT_TRUE(before == "<none>" || before == "-1,-1,-1") << before;
    visit.run = PlayScript(visit.data, ScenarioScript("quests-first-visit.txt"), kSeed, kVisit);
    return visit;
}

TEST(QuestsE2E, TheFirstVisitRollsAFineCountsAndTheNextDayRollsTheNextPairs) {
    const FirstVisit visit = PlayFirstVisit("zelta-e2e-quests");
    ASSERT_EQ(visit.run.exitCode, 0) << visit.run.out << visit.run.err;
    const fs::path& data = visit.data;

    // The page as the player sees it: three rows with their progress and rewards, the countdowns
    // (a whole day and a whole week, less the seconds of the start), the bonus bar.
    const std::string page = Screen(visit.run.out, 1);
    for (const char* part : {"text \"QUESTS\"", "text \"DAILY QUESTS\"", "text \"WEEKLY QUEST\"", "text \"Issue a fine ticket\"",
                             "text \"0/1\"", "text \"50\"", "text \"0/100\"", "text \"6D 23H\"", "text \"23:59:5",
                             "text \"Unlock a new officer\"", "Canvas/Quests/QuestPanel/CloseButton: reachable"})
        EXPECT_TRUE(Has(page, part)) << part << "\n" << page;

    // Rolled at the visit: the first standard pair and the first quest of the second table.
    EXPECT_EQ(StoredText(data, "QuestDailyTimer").rfind("3/10/2026 9:00:", 0), 0u) << StoredText(data, "QuestDailyTimer");
    EXPECT_EQ(StoredInt(data, "StandartQuest_1"), 2);
    EXPECT_EQ(StoredInt(data, "StandartQuest_2"), 3);
    EXPECT_EQ(StoredInt(data, "VipQuest_1"), 1);
    EXPECT_EQ(StoredInt(data, "QuestIsInitialized"), 1);
    const std::vector<int> ids = Ints(StoredText(data, "SelectedQuestIDs"));
    const std::vector<int> progress = Ints(StoredText(data, "QuestDatas"));
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_EQ(progress.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(progress[i], ids[i] == kFineQuest ? 1 : 0) << "position " << i;

    // A day and a minute later the main menu rolls once: the next pair, the next second-table quest.
    const auto next = RunHost({"--fixed-step", "--seed", std::to_string(kSeed), "--now", kNextDay, "--data-dir", data.string()},
                              "wait 8\nscreen\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_EQ(StoredInt(data, "QuestDayCounter"), 2);
    EXPECT_EQ(StoredInt(data, "StandartQuest_1"), 4);
    EXPECT_EQ(StoredInt(data, "StandartQuest_2"), 5);
    EXPECT_EQ(StoredInt(data, "VipQuest_1"), 2);
    EXPECT_EQ(StoredText(data, "QuestDatas"), "0,0,0");
    EXPECT_EQ(StoredInt(data, "QuestWeekCounter"), 1);
    fs::remove_all(visit.dir);
}

// The toast manager prints each toast as "toast: TEXT".
TEST(QuestsE2E, TheFineThatCompletesTheQuestShowsItsToast) {
    const FirstVisit visit = PlayFirstVisit("zelta-e2e-quests-toast");
    ASSERT_EQ(visit.run.exitCode, 0) << visit.run.out << visit.run.err;
    EXPECT_TRUE(Has(visit.run.out, "toast: Issue a fine ticket")) << visit.run.out;
    fs::remove_all(visit.dir);
}

TEST(QuestsE2E, ACaptureWaitsOnTheCrimeBoardWithItsMarkAndIsClaimedOnce) {
    const fs::path dir = FreshDir("zelta-e2e-wanted");
    // At level 9, the shipped level from which the board's button shows, with the thief captured
    // in an earlier level and not yet claimed.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 9}, {"GoldCount", 0}});
    StoreText(data, "WantedPersonCaptured", "0,0,0,0,0,0,1,0,0");
    const auto run = RunConsole(data,
                                "wait 8\nscreen\ntap Canvas/HomeLayout/MainPage/CrimeBoardButton\nwait 1\nscreen\n"
                                "tap WantedCanvas/WantedBoard/Posters/Poster6/Captured/ClaimButton\nwait 1\nscreen\n"
                                "tap WantedCanvas/WantedBoard/CloseButton\nwait 2\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string home = Screen(run.out, 1);
    // The button with its "!" badge.
    EXPECT_TRUE(Has(home, "button \"WANTED\" \"!\" (image exclamation_badge) Canvas/HomeLayout/MainPage/CrimeBoardButton: reachable")) << home;
    const std::string board = Screen(run.out, 2);
    for (const char* part : {"text \"Slick the Thief\"", "text \"CAPTURED\"", "\"CLAIM\" WantedCanvas/WantedBoard/Posters/Poster6/Captured/ClaimButton",
                             "text \"REWARD\"", "text \"150\"", "text \"Vardel\""})
        EXPECT_TRUE(Has(board, part)) << part << "\n" << board;
    EXPECT_FALSE(Has(board, "Poster5/Captured")) << board;
    const std::string claimed = Screen(run.out, 3);
    EXPECT_FALSE(Has(claimed, "Poster6/Captured/ClaimButton")) << claimed;
    const std::string back = Screen(run.out, 4);
    EXPECT_TRUE(Has(back, "button \"WANTED\" Canvas/HomeLayout/MainPage/CrimeBoardButton: reachable")) << "the badge is gone\n" << back;
    EXPECT_EQ(StoredText(data, "WantedPersonCaptured"), "0,0,0,0,0,0,2,0,0");
    EXPECT_EQ(StoredInt(data, "GoldCount"), 150);
    fs::remove_all(dir);
}

}  // namespace
