// The car-plate check and the car-cops check played through the real host from scripts: a car-plate
// level won at 100 % with its claim, the same level with one wrong decision, and a car-cops driver
// let go (twice tapped) into one fail panel and continued.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// A returning player with ads off, and the given stored values.
fs::path Save(const fs::path& dir, const std::vector<std::pair<std::string, int>>& values) {
    const fs::path data = dir / "data";
    EXPECT_EQ(RunHost({"--fixed-step", "--now", "2026-03-10T09:00:00Z", "--data-dir", data.string()}, "quit\n").exitCode, 0);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "UpdatedUserPropertySet_2", 1);
    SetStored(data, "IsAdActive", 0);
    for (const auto& [key, value] : values) SetStored(data, key, value);
    return data;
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
    const fs::path script = SourceDir() / "tests" / "e2e" / "scripts" / scriptName;
    std::vector<std::string> args = {"--fixed-step", "--seed", "1", "--now", "2026-03-10T09:00:00Z",
                                     "--data-dir", data.string(), "--script", script.string()};
    if (!config.empty()) {
        args.push_back("--remote-config");
        args.push_back(config.string());
    }
    return RunHost(args);
}

std::string Screen(const std::string& out, int n) {
    size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = out.find("> screen\n", at == 0 ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    const size_t end = out.find("\n> ", at + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}
int ScreenCount(const std::string& out) {
    int n = 0;
    for (size_t at = out.find("> screen\n"); at != std::string::npos; at = out.find("> screen\n", at + 1)) ++n;
    return n;
}
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number shown in a section of the success panel.
std::string Section(const std::string& panel, const std::string& name) {
    const size_t at = panel.find("panel " + name);
    if (at == std::string::npos) return "<none>";
    const size_t text = panel.find("text \"", at);
    return panel.substr(text + 6, panel.find('"', text + 6) - text - 6);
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
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: car cops level 1 | checks 0")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "checks 1 photo done plate - | slider 0.00")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 3), "checks 2 photo done plate done | slider 1.00")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "baggage: [Bag_0")) << "the open trunk's bags can be tapped";
    EXPECT_FALSE(Has(Screen(run.out, 3), "arrest let-go")) << "no decision before the third check";
    EXPECT_TRUE(Has(Screen(run.out, 4), "checks 3")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "mark correct | buttons: card arrest let-go")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(run.out, "tap: nothing on the screen matches 'CarCopsUI/Decisions/LetGoButton'"))
        << "the buttons go at the first tap";
    EXPECT_TRUE(Has(Screen(run.out, 5), "panel FailPanel")) << Screen(run.out, 5);
    EXPECT_EQ(StoredText(data, "CarCopsLevelData"), "2");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "24");
    // Skipping the failed level demotes: back to rank 0 and its threshold.
    EXPECT_EQ(StoredText(data, "XP"), "0");
    EXPECT_EQ(StoredText(data, "RankIndex"), "0");
    fs::remove_all(dir);
}

}  // namespace
