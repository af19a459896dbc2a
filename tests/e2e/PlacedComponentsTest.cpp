// The shared components of the main scene as a player meets them through the real host: the toast
// of a tool's video closed early, the notifications left behind when the game goes to the
// background with a boost running, and the click sound and the settings' sound switch. (The ticket
// counters after a developer-panel change are in DeveloperPanelsTicketCountersTest.cpp, which only a
// developer build has.)
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// Sets a stored text (a key the save already holds).
void SetStoredText(const fs::path& data, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?1 WHERE key = ?2", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    EXPECT_EQ(sqlite3_changes(db), 1) << key;
    sqlite3_close(db);
}

// What the console printed after the n-th (from 1) echo of `command`, up to the next command.
std::string After(const std::string& out, const std::string& command, int n = 1) {
    size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        at = out.find("> " + command + "\n", at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    const size_t from = out.find('\n', at) + 1;
    const size_t to = out.find("\n> ", from);
    return out.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

// Everything printed from the n-th echo of `command` on.
std::string From(const std::string& out, const std::string& command, int n = 1) {
    size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        at = out.find("> " + command + "\n", at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    return out.substr(at);
}

// Seconds since 1970 of a "yyyy-MM-ddTHH:mm:ss..." UTC text.
long long UtcSeconds(const std::string& text) {
    std::tm tm{};
    tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(text.substr(5, 2)) - 1;
    tm.tm_mday = std::stoi(text.substr(8, 2));
    tm.tm_hour = std::stoi(text.substr(11, 2));
    tm.tm_min = std::stoi(text.substr(14, 2));
    tm.tm_sec = std::stoi(text.substr(17, 2));
    return static_cast<long long>(timegm(&tm));
}

// The pending notification whose id starts with `prefix`, or null.
nlohmann::json PendingWithPrefix(const nlohmann::json& file, const std::string& prefix) {
    for (const auto& p : file["pending"])
        if (p["id"].get<std::string>().rfind(prefix, 0) == 0) return p;
    return nullptr;
}

TEST(PlacedComponentsE2E, ASpikeVideoClosedEarlyToastsTheToolsTextAndChargesNothing) {
    const fs::path dir = FreshDir("zelta-e2e-spike-video");
    // A player who chose a character and has not won a level yet goes straight into the first one,
    // here the pull-over; ten gold is less than the spike's price, and no skip ticket is held.
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 0}, {"GoldCount", 10}, {"OwnedSkipItCount", 0}});
    auto config = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    std::string order = config["roadmap_level_arrange"];
    order.replace(0, order.find(','), "1");  // the pull-over first
    config["roadmap_level_arrange"] = order;
    const fs::path configFile = dir / "remote-config.json";
    std::ofstream(configFile) << config.dump(2);

    const auto run = PlayScript(data, ScenarioScript("pullover-spike-video-closed.txt"), 7, kScenarioNow, configFile);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(Has(run.out, "ad: rewarded video closed early")) << "the spike was offered for a video: " << run.out;
    EXPECT_TRUE(Has(run.out, "toast: The video did not finish, so the tool stays locked.\n")) << run.out;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 10);
    EXPECT_EQ(StoredInt(data, "OwnedSkipItCount"), 0);
    fs::remove_all(dir);
}

TEST(PlacedComponentsE2E, GoingToTheBackgroundWithACoinBoostLeavesItsWarningAndTheDailyRewardReminder) {
    const fs::path dir = FreshDir("zelta-e2e-boost-notifications");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}});
    // The coin boost ends at 09:30 on the scenario's day; the daily reward was claimed at 08:00.
    SetStoredText(data, "CoinBoostEndUtc", "3/10/2026 9:30:00 AM");
    SetStoredText(data, "DailyRewardTimer", "3/10/2026 8:00:00 AM");
    // The player allowed notifications in an earlier run.
    std::ofstream(data / "notifications.json") << R"({"authorizationStatus": "Authorized", "pending": [], "delivered": []})";

    const auto run = PlayScript(data, ScenarioScript("boost-then-background.txt"), 3, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto file = nlohmann::json::parse(ReadFile(data / "notifications.json"));

    // Ten minutes before the boost's end.
    const auto warning = PendingWithPrefix(file, "airport-BoostCoinExpiresIn10Min-");
    ASSERT_FALSE(warning.is_null()) << file.dump(2);
    EXPECT_EQ(warning["title"], "2x Coin Boost");
    EXPECT_LE(std::llabs(UtcSeconds(warning["fireUtc"]) - UtcSeconds("2026-03-10T09:20:00")), 1) << warning.dump();

    // The reward is due again the next day; the reminder comes at that day's target hour (19, the
    // shipped "noti_target_hour"), at second 3 of the minute.
    const auto reminder = PendingWithPrefix(file, "airport-Seq_On_Daily_Reward_Available-");
    ASSERT_FALSE(reminder.is_null()) << file.dump(2);
    EXPECT_LE(std::llabs(UtcSeconds(reminder["fireUtc"]) - UtcSeconds("2026-03-11T19:00:03")), 1) << reminder.dump();
    fs::remove_all(dir);
}

TEST(PlacedComponentsE2E, AButtonTapClicksAndAfterTheSoundSwitchIsOffNothingSounds) {
    const fs::path dir = FreshDir("zelta-e2e-sounds");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}});
    const auto run = RunHost({"--fixed-step", "--seed", "3", "--sounds", "--now", kScenarioNow, "--data-dir", data.string(),
                              "--script", ScenarioScript("sounds-settings-switch.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string settings = "tap Canvas/HomeLayout/MainPage/SettingsButton";
    EXPECT_TRUE(Has(After(run.out, settings), "sound: Button\n")) << After(run.out, settings);
    const std::string switchedOff = From(run.out, "tap Canvas/SettingsScreen/SettingsPanel/Sound/Toggle");
    ASSERT_FALSE(switchedOff.empty()) << run.out;
    EXPECT_FALSE(Has(switchedOff, "sound: ")) << switchedOff;
    EXPECT_EQ(StoredInt(data, "IsSoundOpen"), 0);

    // Without the option the console prints no sound.
    const fs::path quietDir = FreshDir("zelta-e2e-sounds-quiet");
    const auto silent = RunConsole(ReturningSave(quietDir, {{"CurrentLevel", 5}}),
                                   "wait 8\ntap Canvas/HomeLayout/MainPage/SettingsButton\nquit\n");
    EXPECT_FALSE(Has(silent.out, "sound: ")) << silent.out;
    fs::remove_all(quietDir);
    fs::remove_all(dir);
}

}  // namespace
