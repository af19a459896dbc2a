// The main page as a level leaves it, through the real host: the roadmap's current level and the
// mission buttons' locks follow the level counter in the same run (a won level, a lost chase
// continued), the roadmap's play bubble stands where the path puts it and starts the level, and its
// label follows a language change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/localization/Localizator.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoadmapItems = "Canvas/HomeLayout/MainPage/Roadmap/ScrollArea/Content/Items/";
// The mission buttons of the main page whose lock opens at a level.
constexpr const char* kLockedButtons[] = {"BombButton", "SwatButton", "TribuneButton"};

std::string Text(const std::string& file, int id) {
    if (auto parsed = Localizator::Parse(ReadFile(fs::path(ZELTA_SOURCE_DIR) / "content" / "Localization" / file));
        parsed && parsed->localizationEntries)
        for (const auto& entry : *parsed->localizationEntries)
            if (entry.id == id) return entry.value;
    return {};
}

// The shipped remote configuration with the bus, stadium and tribune buttons opening at `level`.
fs::path UnlockAtConfig(const fs::path& dir, int level) {
    std::string config = ReadFile(fs::path(ZELTA_SOURCE_DIR) / "content" / "remote-config.json");
    for (const std::string key : {"bomb_show_level", "swat_show_level", "tribune_show_level"}) {
        const std::string from = "\"" + key + "\": 2,";
        const size_t at = config.find(from);
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos) config.replace(at, from.size(), "\"" + key + "\": " + std::to_string(level) + ",");
    }
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << config;
    return file;
}

// The lines of the screen that name the element at that path or below it.
std::string LinesOf(const std::string& screen, const std::string& path) {
    std::string lines;
    for (size_t at = screen.find(path); at != std::string::npos; at = screen.find(path, at + 1)) {
        const size_t start = screen.rfind('\n', at) + 1;
        const size_t end = screen.find('\n', at);
        lines += screen.substr(start, end - start) + "\n";
        at = end;
    }
    return lines;
}

TEST(MainPageAfterLevelE2E, AWonLevelMovesTheRoadmapsPlayAndOpensTheMissionLocksOfTheNewLevel) {
    const fs::path dir = FreshDir("zelta-e2e-after-win");
    // Level 27 is the car-ticket street (won by the claim script); the missions open at level 28. The
    // main-page tutorials that the new level would start are behind the player.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 27},
                                              {"IsAdActive", 0},
                                              {"GoldCount", 300},
                                              {"CarTicketLevelData", 0},
                                              {"RoadMapTutorialShowed", 1},
                                              {"BombTutorialShowed", 1},
                                              {"ShooterTutorialShowed", 1},
                                              {"QuestTutorialShowed", 1},
                                              {"RaceTutorialShowed", 1}});
    const auto run = PlayScript(data, ScenarioScript("roadmap-after-win.txt"), 1, kScenarioNow, UnlockAtConfig(dir, 28));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;

    // The roadmap numbers levels from 1: two passed levels below the current one.
    const std::string before = Screen(run.out, 1);
    for (const char* button : kLockedButtons) EXPECT_TRUE(Has(LinesOf(before, button), "\"Lvl. 29\"")) << button << before;
    EXPECT_TRUE(Has(LinesOf(before, std::string(kRoadmapItems) + "Level1"), "\"27\"")) << before;
    EXPECT_TRUE(Has(LinesOf(before, std::string(kRoadmapItems) + "Level2"), "\"PLAY\"")) << before;

    const std::string back = Screen(run.out, 3);
    for (const char* button : kLockedButtons) {
        EXPECT_TRUE(Has(back, std::string("Canvas/HomeLayout/MainPage/") + button)) << button << back;
        EXPECT_FALSE(Has(LinesOf(back, button), "Lvl.")) << button << back;
    }
    EXPECT_TRUE(Has(LinesOf(back, std::string(kRoadmapItems) + "Level1"), "\"28\"")) << back;
    EXPECT_TRUE(Has(LinesOf(back, std::string(kRoadmapItems) + "Level2"), "\"PLAY\"")) << back;
    EXPECT_TRUE(Has(LinesOf(back, std::string(kRoadmapItems) + "Level3"), "\"30\"")) << back;

    EXPECT_TRUE(Has(run.out, "RoadmapItem (28) clicked! [Current]")) << run.out;
    const std::string next = Screen(run.out, 4);
    EXPECT_FALSE(Has(next, "Canvas/HomeLayout/MainPage/PlayButton")) << "the level covers the page: " << next;
    EXPECT_TRUE(Has(next, "level:")) << next;
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 28);
    fs::remove_all(dir);
}

// A finger where the path puts the current level, after the fail panel's continue moved the level on.
void ExpectTheNextLevelStartsFromTheRoadmap(const ProcessResult& run, int screens, int level) {
    ASSERT_EQ(ScreenCount(run.out), screens) << run.out;
    const std::string back = Screen(run.out, screens - 1);
    EXPECT_TRUE(Has(LinesOf(back, std::string(kRoadmapItems) + (level >= 2 ? "Level2" : "Level1")), "\"PLAY\"")) << back;
    EXPECT_TRUE(Has(run.out, "RoadmapItem (" + std::to_string(level) + ") clicked! [Current]")) << run.out;
    const std::string next = Screen(run.out, screens);
    EXPECT_FALSE(Has(next, "Canvas/HomeLayout/MainPage/PlayButton")) << "the level covers the page: " << next;
    EXPECT_TRUE(Has(next, "level:")) << next;
}

TEST(MainPageAfterLevelE2E, ALostLevelContinuedPutsTheNextLevelsPlayAtTheRoadmapsHeightAndAFingerThereStartsIt) {
    {
        SCOPED_TRACE("a helicopter chase lost at level 0");
        const fs::path dir = FreshDir("zelta-e2e-after-chase");
        const ChaseFlight flight = PlayPullOverFlight(dir, "roadmap-after-lost-chase.txt");
        ASSERT_EQ(flight.result.exitCode, 0) << flight.result.out << flight.result.err;
        ExpectTheNextLevelStartsFromTheRoadmap(flight.result, 7, 1);
        EXPECT_EQ(StoredInt(flight.data, "CurrentLevel"), 1);
        fs::remove_all(dir);
    }
    {
        SCOPED_TRACE("a car-cops level lost at level 23, entered from the main page");
        const fs::path dir = FreshDir("zelta-e2e-after-lost");
        // Counter 1 plays the wrong-plate driver; rank II at 50 XP.
        const fs::path data = ReturningSave(dir, {{"IsAdActive", 0},
                                                  {"CurrentLevel", 23},
                                                  {"CarCopsLevelData", 1},
                                                  {"RankIndex", 1},
                                                  {"XP", 50},
                                                  {"RoadMapTutorialShowed", 1},
                                                  {"QuestTutorialShowed", 1},
                                                  {"RaceTutorialShowed", 1}});
        const auto run = PlayScript(data, ScenarioScript("roadmap-after-lost-level.txt"), 1, kScenarioNow);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ExpectTheNextLevelStartsFromTheRoadmap(run, 3, 24);
        EXPECT_EQ(StoredInt(data, "CurrentLevel"), 24);
        fs::remove_all(dir);
    }
}

TEST(MainPageAfterLevelE2E, TheRoadmapsPlayFollowsALanguageChange) {
    const fs::path dir = FreshDir("zelta-e2e-roadmap-language");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}});
    const std::string german = Text("08German.json", 314);
    ASSERT_FALSE(german.empty());
    ASSERT_NE(german, "PLAY");
    const auto run = RunConsole(data,
                                "wait 8\n"
                                "tap Canvas/HomeLayout/MainPage/SettingsButton\nframes 2\n"
                                "select Canvas/SettingsScreen/SettingsPanel/Language/LanguageDropdown 8\nframes 3\n"
                                "tap Canvas/SettingsScreen/SettingsPanel/CloseButton\nframes 30\n"
                                "screen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(StoredInt(data, "Language"), 8);
    const std::string current = LinesOf(LastScreen(run.out), std::string(kRoadmapItems) + "Level2");
    EXPECT_TRUE(Has(current, "\"" + german + "\"")) << LastScreen(run.out);
    EXPECT_FALSE(Has(current, "\"PLAY\"")) << current;
    fs::remove_all(dir);
}

}  // namespace

namespace {

// Won, claimed, the calendar closed, the roadmap tutorial followed: the rank page it opens stays
// closable, and the quests tutorial comes only once its button can be tapped.
TEST(MainPageAfterLevelE2E, TheQuestsTutorialWaitsForTheRankPageTheRoadmapTutorialOpened) {
    const fs::path dir = FreshDir("zelta-e2e-roadmap-then-quests");
    // Level 26 of the shipped order is a catch-the-immigrant level.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 26}, {"RankIndex", 1}, {"XP", 50}});
    ForgetStored(data, "DailyRewardTimer");
    const auto run = PlayScript(data, ScenarioScript("roadmap-then-quests-tutorial.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;

    EXPECT_TRUE(Has(Screen(run.out, 1), "text \"Open the roadmap\"")) << Screen(run.out, 1);
    const std::string rankPage = Screen(run.out, 2);
    EXPECT_TRUE(Has(rankPage, "RankPageCanvas/RankPage/CloseButton: reachable")) << rankPage;
    EXPECT_FALSE(Has(rankPage, "canvas TutorialCanvas")) << rankPage;

    const std::string quests = Screen(run.out, 3);
    EXPECT_TRUE(Has(quests, "text \"Check your quests\"")) << quests;
    EXPECT_TRUE(Has(quests, "Canvas/HomeLayout/MainPage/QuestButton: reachable")) << quests;
    EXPECT_FALSE(Has(quests, "canvas RankPageCanvas")) << quests;
    EXPECT_FALSE(Has(Screen(run.out, 4), "text \"Check your quests\"")) << Screen(run.out, 4);

    EXPECT_EQ(StoredInt(data, "RoadMapTutorialShowed"), 1);
    EXPECT_EQ(StoredInt(data, "QuestTutorialShowed"), 1);
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "27");
    fs::remove_all(dir);
}

}  // namespace
