// The pull-over played through the real host from a script: a won visit of two turns with its claim
// (and the balances after a restart), and a visit lost by fining an innocent driver.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The shipped remote configuration with a level order whose first place is the pull-over (type 1).
fs::path PullOverFirstConfig(const fs::path& dir) {
    std::string text = ReadFile(SourceDir() / "content" / "remote-config.json");
    const std::string from = "\"roadmap_level_arrange\": \"0,";
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the shipped level order has changed its form";
    if (at != std::string::npos) text.replace(at, from.size(), "\"roadmap_level_arrange\": \"1,");
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << text;
    return file;
}

// A save of a player who chose a character, at level `currentLevel` and pull-over day `pullOverLevel`.
fs::path Save(const fs::path& dir, int currentLevel, int pullOverLevel) {
    const fs::path data = dir / "data";
    EXPECT_EQ(RunHost({"--fixed-step", "--now", "2026-03-10T09:00:00Z", "--data-dir", data.string()}, "quit\n").exitCode, 0);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "UpdatedUserPropertySet_2", 1);
    SetStored(data, "CurrentLevel", currentLevel);
    SetStored(data, "PullOverLevel", pullOverLevel);
    return data;
}

// `config` empty: the shipped remote configuration.
ProcessResult Play(const fs::path& data, const fs::path& config, const std::string& scriptName) {
    const fs::path script = SourceDir() / "tests" / "e2e" / "scripts" / scriptName;
    std::vector<std::string> args = {"--fixed-step", "--seed", "7", "--now", "2026-03-10T09:00:00Z",
                                     "--data-dir", data.string(), "--script", script.string()};
    if (!config.empty()) {
        args.push_back("--remote-config");
        args.push_back(config.string());
    }
    return RunHost(args);
}

// What the console printed for the n-th `screen` (from 1), up to the next command.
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

// Half to even, as the success panel scales its rewards by the score.
int Scaled(int base, float score) { return static_cast<int>(std::nearbyint(static_cast<float>(base) * score)); }

TEST(PullOverE2E, TwoSpeedersFinedAndLetGoWinOnePointFiveAndTheClaimedRewardsOutliveARestart) {
    const fs::path dir = FreshDir("zelta-e2e-pullover-win");
    // A returning player at level 19, a pull-over in the shipped level order, on pull-over day 0;
    // the second turn's day is the level number, 19, which falls on the last pool (19 mod 5).
    const fs::path data = Save(dir, 19, 0);
    const auto run = Play(data, {}, "pullover-win.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int screens = ScreenCount(run.out);
    ASSERT_EQ(screens, 7) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "button \"LEVEL 20\" Canvas/HomeLayout/MainPage/PlayButton")) << Screen(run.out, 1);

    // Day 0 holds only drivers over 60: the stop scores 0.5, the fine 0.5, the let-go 0.5.
    EXPECT_TRUE(Has(Screen(run.out, 2), "level: pullover turn 1 score 0.5 | stopped")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 2), "button \"FINE\"")) << Screen(run.out, 2);
    const std::string afterFine = Screen(run.out, 3);
    EXPECT_TRUE(Has(afterFine, "level: pullover turn 1 score 1 |")) << afterFine;
    EXPECT_FALSE(Has(afterFine, "button \"FINE\"")) << "one fine per driver";
    EXPECT_TRUE(Has(afterFine, "button \"LET GO\"")) << afterFine;
    EXPECT_TRUE(Has(Screen(run.out, 4), "level: pullover turn 2 score 0 | stage one")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 5), "level: pullover turn 2 score 0.5 | stopped")) << Screen(run.out, 5);

    // The success panel of a turn scored 1.5: the base rewards (150 gold, 10 XP, 1 diamond, 50
    // badges) times 1.5.
    const std::string panel = Screen(run.out, 6);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    const auto section = [&](const std::string& name) {
        const size_t at = panel.find("panel " + name);
        const size_t text = panel.find("text \"", at);
        return panel.substr(text + 6, panel.find('"', text + 6) - text - 6);
    };
    EXPECT_EQ(section("GoldSection"), std::to_string(Scaled(150, 1.5f)));
    EXPECT_EQ(section("XPSection"), std::to_string(Scaled(10, 1.5f)));
    EXPECT_EQ(section("DiamondSection"), std::to_string(Scaled(1, 1.5f)));
    EXPECT_EQ(section("RozetSection"), std::to_string(Scaled(50, 1.5f)));
    // Claimed: back on the main page.
    EXPECT_TRUE(Has(Screen(run.out, 7), "panel HomeLayout")) << Screen(run.out, 7);
    EXPECT_FALSE(Has(Screen(run.out, 7), "panel SuccessPanel")) << Screen(run.out, 7);

    // Two turns advance the pull-over's day by 2; the win advances the level; XP is doubled.
    auto balances = [&] {
        EXPECT_EQ(StoredInt(data, "GoldCount"), 225);
        EXPECT_EQ(StoredInt(data, "DiamondCount"), 2);
        EXPECT_EQ(StoredInt(data, "XP"), 30);
        EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 75);
        EXPECT_EQ(StoredInt(data, "PullOverLevel"), 2);
        EXPECT_EQ(StoredInt(data, "CurrentLevel"), 20);
    };
    balances();
    const auto again = RunHost({"--fixed-step", "--now", "2026-03-10T10:00:00Z", "--data-dir", data.string()}, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(again.out, "panel HomeLayout")) << again.out;
    balances();
    fs::remove_all(dir);
}

TEST(PullOverE2E, FiningADriverUnderSixtyEndsInTheInnocentFailPanelAfterThreeSeconds) {
    const fs::path dir = FreshDir("zelta-e2e-pullover-innocent");
    const fs::path data = Save(dir, 0, 1);  // the first level; day 1: drivers under 60 only
    const auto run = Play(data, PullOverFirstConfig(dir), "pullover-innocent.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: pullover turn 1 score 0 | stopped")) << Screen(run.out, 1);
    // 2.5 s after the fine the slip prints and no panel is open yet; at 5.5 s the fail panel is.
    EXPECT_TRUE(Has(Screen(run.out, 2), "fine slip printing")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "panel FailPanel")) << Screen(run.out, 2);
    const std::string fail = Screen(run.out, 3);
    ASSERT_TRUE(Has(fail, "panel FailPanel")) << fail;
    // One of the headlines of the cause Innocent.
    EXPECT_TRUE(Has(fail, "INNOCENT CITIZEN ARRESTED!") || Has(fail, "WRONG MAN IN HANDCUFFS!") ||
                Has(fail, "OFFICER JAILS LAW-ABIDING DRIVER!"))
        << fail;
    EXPECT_EQ(StoredInt(data, "PullOverLevel"), 2);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 0);
    fs::remove_all(dir);
}

}  // namespace
