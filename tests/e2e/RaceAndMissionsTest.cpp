// The level race and the two operation mission lists through the real host: a returning player's
// play press opens the race's starter panel and the start joins it; two hours later the bots have
// finished and the race button shows the lost race; the bus-escape list pays a gold mission whose
// level its close button leaves, and the stadium list starts its first, the seat puzzle.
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

constexpr int kSeed = 5;
// Two hours after kScenarioNow.
constexpr const char* kTwoHoursLater = "2026-03-10T11:00:30Z";
constexpr const char* kDefaultBotRow = "1,20,45,89,120,340,560,760,1000,1200,1300,1400,1500,1600,2000";

ProcessResult RunScript(const fs::path& data, const std::string& script, const std::string& now, bool remoteConfigFails) {
    std::vector<std::string> args = {"--fixed-step", "--seed", std::to_string(kSeed), "--now", now,
                                     "--data-dir", data.string(), "--script", ScenarioScript(script).string()};
    if (remoteConfigFails) args.push_back("--remote-config-fail");
    return RunHost(args);
}

TEST(RaceE2E, PlayOffersTheRaceTheStartJoinsItAndTwoHoursLaterTheBotsHaveWon) {
    const fs::path dir = FreshDir("zelta-e2e-race");
    // Level 19 is a pull-over in the shipped order; five levels won since the last race start.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}});
    StoreInt(data, "CheckCurrentCount", 5);
    const auto offer = RunScript(data, "race-offer-join.txt", kScenarioNow, true);
    ASSERT_EQ(offer.exitCode, 0) << offer.out << offer.err;

    const std::string starter = Screen(offer.out, 1);
    for (const char* part : {"panel RaceStarter", "text \"Race four officers! Finish 15 levels before them and win up to 1500 gold.\"",
                             "text \"Time left 23h 59m 5", "button \"START\" RaceCanvas/RaceStarter/Window/StartButton: reachable"})
        EXPECT_TRUE(Has(starter, part)) << part << "\n" << starter;
    const std::string level = Screen(offer.out, 2);
    EXPECT_TRUE(Has(level, "scenes: MainSceneNew (active), Level_Pullover")) << level;
    EXPECT_EQ(StoredInt(data, "RaceEventStarted"), 1);
    EXPECT_EQ(StoredInt(data, "IsJoinedRace"), 1);
    EXPECT_EQ(StoredInt(data, "CheckCurrentCount"), 0);
    EXPECT_EQ(StoredText(data, "RaceLastEnterTime").rfind("3/10/2026 9:00:", 0), 0u) << StoredText(data, "RaceLastEnterTime");

    // Back two hours later with the default bot table and 14 levels won in the race. The shipped
    // remote configuration this time: analytics starts only with it.
    StoreText(data, "BotAimValues", std::string(kDefaultBotRow) + "|" + kDefaultBotRow + "|" + kDefaultBotRow + "|" +
                                        kDefaultBotRow + "|" + kDefaultBotRow);
    StoreInt(data, "PlayedLevelCount", 14);
    const auto back = RunScript(data, "race-lost-after-restart.txt", kTwoHoursLater, false);
    ASSERT_EQ(back.exitCode, 0) << back.out << back.err;
    EXPECT_TRUE(Has(Screen(back.out, 1), "button \"RACE\" \"!\" (image exclamation_badge) Canvas/HomeLayout/MainPage/RaceButton: reachable"))
        << Screen(back.out, 1);
    const std::string panel = Screen(back.out, 2);
    EXPECT_TRUE(Has(panel, "slider RaceCanvas/RacePanel/Racers/Racer0/Bar: 0.93333334")) << panel;
    for (int bot = 1; bot < 5; ++bot)
        EXPECT_TRUE(Has(panel, "slider RaceCanvas/RacePanel/Racers/Racer" + std::to_string(bot) + "/Bar: 1,")) << bot << "\n" << panel;
    for (const char* part : {"text \"LEVEL 14\"", "text \"LEVEL 15\"", "image race_you_mark",
                             "text \"The others finished first. Better luck in the next race!\"",
                             "button \"OK\" RaceCanvas/RacePanel/FailPanel/OkButton"})
        EXPECT_TRUE(Has(panel, part)) << part << "\n" << panel;
    EXPECT_FALSE(Has(panel, "ClaimPanel")) << panel;
    EXPECT_EQ(StoredText(data, "BotCurrentIndex"), "14,15,15,15,15");
    // OK closes the race: no button until the next race is joined.
    EXPECT_FALSE(Has(Screen(back.out, 3), "RaceButton")) << Screen(back.out, 3);
    EXPECT_EQ(StoredInt(data, "RaceIndex"), 1);
    EXPECT_EQ(StoredInt(data, "IsJoinedRace"), 0);

    std::vector<nlohmann::json> races;
    for (const auto& line : AnalyticsLines(data))
        if (line["type"] == "event" && line["name"] == "Race") races.push_back(line["properties"]);
    ASSERT_EQ(races.size(), 1u);
    EXPECT_EQ(races[0]["reward_type"], "fail");
    EXPECT_EQ(races[0]["reward_amount"], 0);
    EXPECT_EQ(races[0]["ranking"], "11.");
    fs::remove_all(dir);
}

TEST(MissionsE2E, TheBusListPaysItsGoldMissionAndTheStadiumListStartsTheSeatPuzzle) {
    const fs::path dir = FreshDir("zelta-e2e-missions");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 19}});
    StoreInt(data, "GoldCount", 250);
    StoreInt(data, "RankIndex", 3);
    StoreInt(data, "BusCurrentMissionIndex", 27);
    const auto run = RunScript(data, "missions-bus-gold-and-stadium.txt", kScenarioNow, true);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string bus = Screen(run.out, 1);
    for (const char* part : {"text \"MISSION 27\"", "text \"COMPLETED\"", "text \"MISSION 28\"", "text \"200\"",
                             "button \"PLAY\" MissionsCanvas/BombMissionsList/BombMissions/Missions/Mission1/PlayButton: reachable",
                             "text \"MISSION 29\"", "text \"500\"", "text \"MISSION 30\"", "image mission_greyed"})
        EXPECT_TRUE(Has(bus, part)) << part << "\n" << bus;
    // Paid: the bus escape plays the 28th mission's level (27 of 5 levels: level 2); its close
    // button leaves it with the mission still the 28th.
    const std::string afterBus = Screen(run.out, 2);
    EXPECT_FALSE(Has(afterBus, "MissionsCanvas")) << afterBus;
    EXPECT_TRUE(Has(afterBus, "scenes: MainSceneNew (active), bus_escape\n")) << afterBus;
    EXPECT_TRUE(Has(afterBus, "level: bus escape | level 2 | passengers 20 |")) << afterBus;
    EXPECT_EQ(std::string::npos, run.out.find("Level 'bus_escape' was not started")) << run.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 50);
    EXPECT_EQ(StoredInt(data, "BusCurrentMissionIndex"), 27);

    const std::string stadium = Screen(run.out, 3);
    for (const char* part : {"text \"STADIUM\"", "text \"MISSION 1\"", "text \"MISSION 4\"",
                             "button \"PLAY\" MissionsCanvas/SwatMissionsList/SwatMissions/Missions/Mission0/PlayButton: reachable"})
        EXPECT_TRUE(Has(stadium, part)) << part << "\n" << stadium;
    const std::string puzzle = Screen(run.out, 4);
    EXPECT_FALSE(Has(puzzle, "MissionsCanvas")) << puzzle;
    EXPECT_TRUE(Has(puzzle, "scenes: MainSceneNew (active), stadium_jam\n")) << puzzle;
    EXPECT_TRUE(Has(puzzle, "level: stadium jam | LEVEL 1 |")) << puzzle;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 50);
    fs::remove_all(dir);
}

TEST(MissionsE2E, BeforeItsLevelTheButtonShowsTheLockAndTheLevelItOpensAt) {
    const fs::path dir = FreshDir("zelta-e2e-missions-locked");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 1}});
    const auto run = RunScript(data, "main-page-at-start.txt", kScenarioNow, true);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string page = LastScreen(run.out);
    EXPECT_TRUE(Has(page, "button \"BUS ESCAPE\" \"Lvl. 3\" (image bus_icon, lock_icon) Canvas/HomeLayout/MainPage/BombButton")) << page;
    EXPECT_TRUE(Has(page, "button \"STADIUM\" \"Lvl. 3\" (image stadium_icon, lock_icon) Canvas/HomeLayout/MainPage/SwatButton")) << page;
    fs::remove_all(dir);
}

}  // namespace
