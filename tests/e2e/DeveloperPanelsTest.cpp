// The widget developer panel played through the real host of a developer build: a returning player
// opens it after one wrong password, sets tickets, gold and rank, and the save and the analytics
// file hold what the panel did (and nothing of the password).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlaceholderPassword = "Test-Owl-1";

// The shipped remote configuration with the test's placeholder password; `withOrder` false drops
// the remote level order, so the built-in one holds.
fs::path PlaceholderPasswordConfig(const fs::path& dir, bool withOrder = true) {
    auto config = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    config["cheat_password"] = kPlaceholderPassword;
    if (!withOrder) config.erase("roadmap_level_arrange");
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << config.dump(2);
    return file;
}

// A save of a returning player who chose a character.
fs::path Save(const fs::path& dir) {
    const fs::path data = dir / "data";
    EXPECT_EQ(RunHost({"--fixed-step", "--seed", "1", "--data-dir", data.string()}, "quit\n").exitCode, 0);
    SetStored(data, "CharacterSelectionEnded", 1);
    // Today's login-calendar day claimed: the calendar does not open after a level.
    StoreText(data, "DailyRewardTimer", engine::DateTime::UtcNow().ToString());
    return data;
}

ProcessResult Play(const fs::path& data, const fs::path& config, const std::string& scriptName) {
    return PlayScript(data, ScenarioScript(scriptName), 1, "", config);  // on the real clock
}

// The analytics' resource changes, by their properties.
std::vector<nlohmann::json> Changes(const fs::path& data) {
    std::vector<nlohmann::json> out;
    for (auto& j : AnalyticsLines(data))
        if (j["type"] == "event" && j["name"] == "ResourceChange") out.push_back(j["properties"]);
    return out;
}

TEST(DeveloperPanelsE2E, AReturningPlayerSetsTicketsGoldAndRankAfterOneWrongPassword) {
    const fs::path dir = FreshDir("zelta-e2e-cheat-manager");
    const fs::path data = Save(dir);
    SetStored(data, "OwnedSkipItCount", 5);
    SetStored(data, "GoldCount", 100);
    SetStored(data, "RankIndex", 1);
    fs::remove(data / "analytics.jsonl");

    const auto run = Play(data, PlaceholderPasswordConfig(dir), "cheat-manager-returning.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string wrong = Screen(run.out, 1);
    EXPECT_TRUE(Has(wrong, "toast: Password Wrong")) << wrong;
    EXPECT_FALSE(Has(wrong, "DeveloperCanvas/CheatManager/Panel/ticket")) << wrong;
    const std::string typed = Screen(run.out, 2);
    EXPECT_TRUE(Has(typed, "input DeveloperCanvas/CheatManager/PasswordPanel/PasswordInput \"••••••••••\"")) << typed;
    const std::string applied = Screen(run.out, 3);
    EXPECT_TRUE(Has(applied, "DeveloperCanvas/CheatManager/Panel/ticket/Button")) << applied;
    EXPECT_FALSE(Has(run.out, kPlaceholderPassword)) << "the typed password is never shown";

    EXPECT_EQ(StoredText(data, "OwnedSkipItCount"), "12");
    EXPECT_EQ(StoredText(data, "GoldCount"), "40");
    EXPECT_EQ(StoredText(data, "RankIndex"), "12");
    const std::string password = StoredText(data, "CheatPassword");
    EXPECT_EQ(password.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_FALSE(Has(password, kPlaceholderPassword));

    int tickets = 0;
    for (const auto& change : Changes(data)) {
        if (change.value("context", "") != "cheat_panel") continue;
        ++tickets;
        // Gold is written directly: no coin change comes from the panel.
        EXPECT_EQ(change.value("resource_name", ""), "skip_rv_ticket") << change.dump();
        EXPECT_EQ(change.value("change_amount", 0), 7);
        EXPECT_EQ(change.value("balance", 0), 12);
    }
    EXPECT_EQ(tickets, 1);
    fs::remove_all(dir);
}

TEST(DeveloperPanelsE2E, TheLoopPlaysTypeZeroForTheRunOnlyAndThePanelsSuccessPaysTheClaim) {
    const fs::path dir = FreshDir("zelta-e2e-cheat-loop");
    const fs::path data = Save(dir);
    SetStored(data, "CurrentLevel", 18);
    SetStored(data, "GoldCount", 0);
    // The main-page tutorials would cover the play button once the claim's fly-ins have landed.
    for (const char* shown : {"RoadMapTutorialShowed", "QuestTutorialShowed", "BombTutorialShowed", "ShooterTutorialShowed"})
        SetStored(data, shown, 1);
    const fs::path config = PlaceholderPasswordConfig(dir, false);
    const auto run = Play(data, config, "cheat-loop-street-patrol.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The built-in order would play the border check at 18; the loop asks for the street patrol.
    EXPECT_FALSE(Has(run.out, "Level_BorderCheck")) << run.out;
    ASSERT_TRUE(Has(Screen(run.out, 1), "scenes: MainSceneNew (active), Level_StreetPeople")) << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "panel SuccessPanel")) << Screen(run.out, 2);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 150);
    EXPECT_EQ(StoredInt(data, "XP"), 20);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 19);
    EXPECT_TRUE(Has(Screen(run.out, 4), "scenes: MainSceneNew (active), Level_StreetPeople")) << "the loop holds for the run: " << Screen(run.out, 4);

    const auto again = Play(data, config, "cheat-after-restart.txt");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(Screen(again.out, 1), "scenes: MainSceneNew (active), Level_Pullover")) << Screen(again.out, 1);
    fs::remove_all(dir);
}

}  // namespace
