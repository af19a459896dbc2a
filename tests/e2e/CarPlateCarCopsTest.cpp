// The car-plate check and the car-cops check played through the real host from scripts: a car-plate
// level won at 100 % with its claim, the same level with one wrong decision, and a car-cops driver
// let go (twice tapped) into one fail panel and continued; the plate check played to its end from the
// printed line alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/ConsolePlayer.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// A returning player with ads off, and the given stored values.
fs::path Save(const fs::path& dir, std::vector<std::pair<std::string, int>> values) {
    values.insert(values.begin(), {"IsAdActive", 0});
    return ReturningSave(dir, values);
}

// The shipped remote configuration with the level order "7": every level a car-plate check.
fs::path ReadPlateOnlyConfig(const fs::path& dir) {
    std::string text = ReadFile(SourceDir() / "content" / "remote-config.json");
    const std::string key = "\"roadmap_level_arrange\": \"";
    const size_t at = text.find(key);
    EXPECT_NE(at, std::string::npos) << "the shipped level order has changed its form";
    if (at != std::string::npos) {
        const size_t end = text.find('"', at + key.size());
        text.replace(at, end + 1 - at, key + "7\"");
    }
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << text;
    return file;
}

ProcessResult Play(const fs::path& data, const fs::path& config, const std::string& scriptName) {
    return PlayScript(data, ScenarioScript(scriptName), 1, kScenarioNow, config);
}

// The last screen that shows the success panel.
std::string SuccessScreen(const std::string& out) {
    for (int n = ScreenCount(out); n > 0; --n)
        if (Has(Screen(out, n), "panel SuccessPanel")) return Screen(out, n);
    return {};
}

TEST(CarPlateE2E, ThreeDriversHandledRightWinFullRewardsAndAdvanceTheCounter) {
    const fs::path dir = FreshDir("zelta-e2e-carplate-win");
    const fs::path data = Save(dir, {{"GoldCount", 300}});
    const auto run = Play(data, ReadPlateOnlyConfig(dir), "carplate-win.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The first read: the SAFE driver's card, green, and the three chase buttons.
    EXPECT_TRUE(Has(run.out, "card: frame green [Name: Paul Turner green] [Licence: valid green] [Record: clean green] | buttons: chase"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "level: variant 0 driver 1/3 score 0.45")) << "the chase let-go scores right";
    EXPECT_TRUE(Has(run.out, "card: frame red [Name: Kevin Marsh yellow]")) << "the Orange driver's rows are yellow";
    EXPECT_TRUE(Has(run.out, "driver 2/3 score 0.90")) << "the fine scores right";
    EXPECT_TRUE(Has(run.out, "| buttons: talk")) << "the roadside talk";
    const std::string panel = SuccessScreen(run.out);
    ASSERT_FALSE(panel.empty()) << run.out;
    EXPECT_EQ(Section(panel, "GoldSection"), "150");
    EXPECT_EQ(Section(panel, "XPSection"), "10");
    EXPECT_EQ(Section(panel, "DiamondSection"), "1");
    EXPECT_EQ(Section(panel, "RozetSection"), "50");
    // 300 - 250 for the ram + 150; XP doubled by the claim.
    EXPECT_EQ(StoredText(data, "GoldCount"), "200");
    EXPECT_EQ(StoredText(data, "XP"), "20");
    EXPECT_EQ(StoredText(data, "DiamondCount"), "1");
    EXPECT_EQ(StoredText(data, "CurrentBadgeAmount"), "50");
    EXPECT_EQ(StoredText(data, "CarPlateSearchLevelData"), "1");
    fs::remove_all(dir);
}

TEST(CarPlateE2E, OneWrongDecisionScoresThreeQuartersRoundedHalfToEven) {
    const fs::path dir = FreshDir("zelta-e2e-carplate-wrong");
    const fs::path data = Save(dir, {{"GoldCount", 300}});
    const auto run = Play(data, ReadPlateOnlyConfig(dir), "carplate-wrong.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string panel = SuccessScreen(run.out);
    ASSERT_FALSE(panel.empty()) << run.out;
    // 0.75 of 150, 10, 1 and 50: 112.5 -> 112, 7.5 -> 8, 0.75 -> 1, 37.5 -> 38.
    EXPECT_EQ(Section(panel, "GoldSection"), "112");
    EXPECT_EQ(Section(panel, "XPSection"), "8");
    EXPECT_EQ(Section(panel, "DiamondSection"), "1");
    EXPECT_EQ(Section(panel, "RozetSection"), "38");
    fs::remove_all(dir);
}

TEST(CarCopsE2E, ACriminalLetGoByTwoTapsFailsOnceAndTheContinueAdvancesOnce) {
    const fs::path dir = FreshDir("zelta-e2e-carcops-letgo");
    // Level 23 is a car-cops level in the shipped order; counter 1 plays the wrong-plate driver.
    const fs::path data = Save(dir, {{"CurrentLevel", 23}, {"CarCopsLevelData", 1}, {"RankIndex", 1}, {"XP", 50}});
    const auto run = Play(data, {}, "carcops-letgo.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: car cops level 1 | checks 0/3 photo - plate - trunk -")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "checks 1/3 photo MATCH plate - trunk - | slider 0.00")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 3), "checks 2/3 photo MATCH plate NO MATCH trunk - | slider 1.00")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "baggage: [Bag_0")) << "the open trunk's bags can be tapped";
    EXPECT_FALSE(Has(Screen(run.out, 3), "arrest let-go")) << "no decision before the third check";
    // What the three checks showed: the plate on the ID is not the car's; the trunk is clean.
    EXPECT_TRUE(Has(Screen(run.out, 4), "checks 3/3 photo MATCH plate NO MATCH trunk nothing suspicious")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "buttons: card arrest let-go")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(run.out, "tap: nothing on the screen matches 'CarCopsUI/Decisions/LetGoButton'"))
        << "the buttons go at the first tap";
    EXPECT_TRUE(Has(Screen(run.out, 5), "panel FailPanel")) << Screen(run.out, 5);
    EXPECT_TRUE(Has(Screen(run.out, 5), "image rank_badge_1\n      text \"OFFICER II\"\n      image demote_arrow\n"
                                        "      image rank_badge_0\n      text \"OFFICER I\""))
        << "the demotion preview: " << Screen(run.out, 5);
    EXPECT_EQ(StoredText(data, "CarCopsLevelData"), "2");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "24");
    // Skipping the failed level demotes: back to rank 0 and its threshold.
    EXPECT_EQ(StoredText(data, "XP"), "0");
    EXPECT_EQ(StoredText(data, "RankIndex"), "0");
    fs::remove_all(dir);
}

// The bags of the open trunk with the points the console line prints for them.
std::vector<std::pair<std::string, std::string>> Bags(const std::string& screen) {
    std::vector<std::pair<std::string, std::string>> out;
    static const std::regex bag(R"(\[(Bag_\d+) at (\d+ \d+)\])");
    for (std::sregex_iterator it(screen.begin(), screen.end(), bag), end; it != end; ++it) out.push_back({(*it)[1], (*it)[2]});
    return out;
}

// Played as a console player plays it: the photo and the plate checked, the trunk opened; the bags
// pressed where the line prints them; then the decision the evidence calls for, or the other one.
// The line says what each check showed and never which decision is right.
TEST(CarCopsE2E, TheLineSaysWhatEachCheckShowedAndEachDecisionEndsTheLevelItsWay) {
    struct Case {
        const char* name;
        int counter;
        const char* script;
        const char* evidence;
        const char* decision;
        const char* panel;
        int counterAfter;
    };
    const Case cases[] = {
        // Counter 3 plays the first driver again, without the first level's hints: everything matches.
        {"innocent arrested", 3, "carcops-checks-card.txt", "checks 3/3 photo MATCH plate MATCH trunk nothing suspicious",
         "ArrestButton", "panel FailPanel", 3},
        {"innocent let go", 3, "carcops-checks-card.txt", "checks 3/3 photo MATCH plate MATCH trunk nothing suspicious",
         "LetGoButton", "panel SuccessPanel", 4},
        // Counter 2 plays the driver whose photo is not his, on the fake card.
        {"impostor arrested", 2, "carcops-checks-fake-card.txt",
         "checks 3/3 photo NO MATCH plate MATCH trunk nothing suspicious", "ArrestButton", "panel SuccessPanel", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = FreshDir("zelta-e2e-carcops-evidence");
        const fs::path data = Save(dir, {{"CurrentLevel", 23}, {"CarCopsLevelData", c.counter}});
        const fs::path fresh = dir / "fresh";
        fs::copy(data, fresh);
        const auto look = Play(data, {}, c.script);
        ASSERT_EQ(look.exitCode, 0) << look.out << look.err;
        const auto bags = Bags(LastScreen(look.out));
        ASSERT_EQ(bags.size(), 2u) << LastScreen(look.out);
        EXPECT_FALSE(Has(LastScreen(look.out), "trunk nothing")) << "the trunk counts once every bag is out";

        // The same run (same seed, same save), now pressing the printed bags and deciding.
        const std::string prefix = ReadFile(ScenarioScript(c.script));
        std::string script = prefix.substr(0, prefix.rfind("quit"));
        for (const auto& bag : bags) script += "press " + bag.second + "\nrelease\nwait 0.6\n";
        script += "wait 1\nscreen\ntap CarCopsUI/Decisions/" + std::string(c.decision) + "\nwait 4\nscreen\nquit\n";
        const fs::path file = dir / "decide.txt";
        std::ofstream(file) << script;
        const auto run = PlayScript(fresh, file, 1, kScenarioNow);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string checked = Screen(run.out, ScreenCount(run.out) - 1);
        EXPECT_TRUE(Has(checked, c.evidence)) << checked;
        EXPECT_TRUE(Has(checked, "buttons: " + std::string(c.counter == 2 ? "fake-card" : "card") + " arrest let-go")) << checked;
        EXPECT_TRUE(Has(LastScreen(run.out), c.panel)) << LastScreen(run.out);
        EXPECT_EQ(StoredInt(fresh, "CarCopsLevelData"), c.counterAfter);
        fs::remove_all(dir);
    }
}

// The plate check is in no entry of the shipped level order; the developer command `play` starts it
// as a normal level. Played from the console alone up to the first decision: the first read driver's
// card shows, with the chase choice, and letting the green card's driver go scores and moves on.
TEST(CarPlateE2E, TheDeveloperCommandStartsThePlateCheckWithTheShippedOrder) {
#ifndef ZELTA_DEVELOPER_BUILD
    GTEST_SKIP() << "starts its level with the developer command play, which only a developer build has";
#endif

    const fs::path dir = FreshDir("zelta-e2e-carplate-play");
    const fs::path save = Save(dir, {{"CurrentLevel", 1}});
    ConsolePlayer player(dir, save, 2, "wait 8\nplay Level_ReadPlate\nwait 3\ntap NarratorCanvas/View/SpeechBox\nwait 1\ntap NarratorCanvas/View/SpeechBox\n");
    const std::string read = player.WaitFor("| buttons: chase", 120);
    ASSERT_TRUE(Has(read, "scenes: MainSceneNew (active), Level_ReadPlate")) << read;
    ASSERT_TRUE(Has(read, "card: frame green [Name: Paul Turner green]")) << read;
    player.Do("tap CarPlateUI/ChaseButtons/LetGoButton");
    const std::string next = player.WaitFor("driver 1/3 score 0.45");
    EXPECT_FALSE(next.empty());
    fs::remove_all(dir);
}


// The plate check played to its end from what the console prints alone, as a player with no eyes on
// the road plays it: the beam is aimed by the drag the line gives beside a car, the gas pedal is
// pressed where the line says when the aim waits for it (or held to catch up when every car is
// beyond the beam), and each driver is decided from the card's colours. The level has no fail path:
// every decision right ends at the full rewards, every decision wrong at the success panel's nothing.
std::string LevelLine(const std::string& screen) {
    const size_t at = screen.find("\nlevel: ");
    return at == std::string::npos ? std::string() : screen.substr(at + 1, screen.find('\n', at + 1) - at - 1);
}

TEST(CarPlateE2E, PlayedFromThePrintedLineAloneEachWayEndsAtTheSuccessPanel) {
#ifndef ZELTA_DEVELOPER_BUILD
    GTEST_SKIP() << "starts its level with the developer command play, which only a developer build has";
#endif

    struct Case {
        const char* name;
        int seed;
        bool right;
        const char* finalScore;
        const char* firstZone;
    };
    const Case cases[] = {
        // 100 %: 150 gold, twice that in the multiplier's first zone; 0 %: nothing to multiply.
        {"every driver decided right", 2, true, "driver 3/3 score 1.35", "GET 300"},
        {"every driver decided wrong", 5, false, "driver 3/3 score -0.45", "GET 0"},
    };
    const std::regex frozen(R"(frozen until the gas pedal at (\d+) (\d+) is pressed)");
    const std::regex pedal(R"(press area CarPlateUI/GasPedal at (\d+) (\d+))");
    const std::regex aim(R"(\[Car_\d+ lane \d ahead [\d.]+(?: at \d+ \d+)?, aim drag \(([+-]\d+), ([+-]\d+)\)\])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = FreshDir("zelta-e2e-carplate-console");
        const fs::path save = Save(dir, {{"CurrentLevel", 1}, {"GoldCount", 300}});
        ConsolePlayer player(dir, save, c.seed,
                             "wait 8\nplay Level_ReadPlate\nwait 3\ntap NarratorCanvas/View/SpeechBox\nwait 1\n"
                             "tap NarratorCanvas/View/SpeechBox\n");
        int offenders = 0;
        std::string screen;
        for (int step = 0; step < 40; ++step) {
            screen = player.WaitForAny({"aim drag (", "| buttons: chase", "| buttons: talk", "panel SuccessPanel",
                                        "is pressed)", "beyond the beam"});
            ASSERT_FALSE(screen.empty());
            if (Has(screen, "panel SuccessPanel")) break;
            const std::string line = LevelLine(screen);
            std::smatch m;
            if (std::regex_search(line, m, frozen)) {
                player.Do("press " + m[1].str() + " " + m[2].str() + "\nrelease");
                continue;
            }
            if (Has(line, "| buttons: chase")) {
                // A green frame is a driver with nothing against him.
                const bool innocent = Has(line, "card: frame green");
                const auto talk = [&player](const std::string& button) {
                    ASSERT_FALSE(player.WaitFor("| buttons: talk").empty());
                    player.Do("tap CarPlateUI/TalkButtons/" + button);
                };
                if (c.right && innocent) {
                    player.Do("tap CarPlateUI/ChaseButtons/LetGoButton");
                } else if (c.right) {
                    // The first offender pulled over and fined, the next rammed (for gold) and arrested.
                    ++offenders;
                    player.Do(offenders == 1 ? "tap CarPlateUI/ChaseButtons/PullOverButton" : "tap CarPlateUI/ChaseButtons/RamButton");
                    talk(offenders == 1 ? "FineButton" : "ArrestButton");
                } else if (innocent) {
                    player.Do("tap CarPlateUI/ChaseButtons/PullOverButton");
                    talk("ArrestButton");
                } else {
                    player.Do("tap CarPlateUI/ChaseButtons/LetGoButton");
                }
                continue;
            }
            // A car targeted: the bar fills while the beam stays on it.
            if (!Has(line, "beam: none")) {
                ASSERT_FALSE(player.WaitForAny({"| buttons: chase", "beam: none"}).empty());
                continue;
            }
            // The nearest drag of the cars in the beam's sweep, from a point clear of every control.
            int best = -1, bx = 0, by = 0;
            for (std::sregex_iterator it(line.begin(), line.end(), aim), end; it != end; ++it) {
                const int dx = std::stoi((*it)[1]), dy = std::stoi((*it)[2]);
                if (best < 0 || std::abs(dx) + std::abs(dy) < best) best = std::abs(dx) + std::abs(dy), bx = dx, by = dy;
            }
            if (best >= 0) {
                player.Do("drag 540 700 " + std::to_string(540 + bx) + " " + std::to_string(700 + by) + " 0.3");
                continue;
            }
            if (std::regex_search(screen, m, pedal) && Has(line, "beyond the beam")) {
                player.Do("press " + m[1].str() + " " + m[2].str() + "\nwait 1\nrelease");
                continue;
            }
            player.Do("wait 0.5");
        }
        ASSERT_TRUE(Has(screen, "panel SuccessPanel")) << screen;
        EXPECT_TRUE(Has(LevelLine(screen), c.finalScore)) << screen;
        EXPECT_EQ(Section(screen, "Zone0"), c.firstZone) << screen;
        fs::remove_all(dir);
    }
}

}  // namespace
