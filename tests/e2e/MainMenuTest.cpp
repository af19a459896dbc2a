// The main menu through the real host: a returning player's main page, its tabs and the settings.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Process.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ProcessResult Play(const fs::path& data, const std::string& script) {
    return RunHost({"--fixed-step", "--now", "2026-03-10T09:00:00Z", "--data-dir", data.string()}, script);
}

std::string LastScreen(const std::string& out) {
    const size_t at = out.rfind("> screen\n");
    return at == std::string::npos ? std::string() : out.substr(at);
}

void SetStored(const fs::path& data, const std::string& key, int value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE prefs SET value = " + std::to_string(value) + " WHERE key = '" + key + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1) << key;
    sqlite3_close(db);
}

int StoredInt(const fs::path& data, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2((data / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

fs::path ReturningPlayer(const std::string& name) {
    const fs::path data = FreshDir(name) / "data";
    EXPECT_EQ(Play(data, "quit\n").exitCode, 0);  // a complete save to edit
    SetStored(data, "CurrentLevel", 3);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "TotalSessionCount", 5);
    return data;
}

}  // namespace

TEST(MainMenu, AReturningPlayersMainPageListsItsButtonsAndTabs) {
    const fs::path data = ReturningPlayer("zelta-e2e-main-menu-page");
    const auto run = Play(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string screen = LastScreen(run.out);
    for (const char* path : {"Canvas/HomeLayout/MainPage/PlayButton", "Canvas/HomeLayout/MainPage/SettingsButton",
                             "Canvas/HomeLayout/MainPage/QuestButton", "Canvas/HomeLayout/MainPage/AvatarButton"}) EXPECT_NE(screen.find(path), std::string::npos) << path << screen;
    for (int tab = 0; tab < 5; ++tab) {
        const std::string path = "Canvas/HomeLayout/BottomBar/TabButton" + std::to_string(tab);
        EXPECT_NE(screen.find(path), std::string::npos) << path << screen;
    }
    // The play button names the next level: CurrentLevel 3 is level 4 to the player.
    EXPECT_NE(screen.find("LEVEL 4"), std::string::npos) << screen;
}

TEST(MainMenu, TheSoundSwitchOfTheSettingsIsStoredAndSurvivesARestart) {
    const fs::path data = ReturningPlayer("zelta-e2e-main-menu-sound");
    ASSERT_EQ(StoredInt(data, "IsSoundOpen"), 1);
    const auto run = Play(data, "wait 8\ntap Canvas/HomeLayout/MainPage/SettingsButton\nframes 2\ntap Canvas/SettingsScreen/SettingsPanel/Sound/Toggle\nframes 2\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(StoredInt(data, "IsSoundOpen"), 0) << run.out;

    // A new start reads it back: opening the settings shows it off and writes off again.
    const auto again = Play(data, "wait 8\ntap Canvas/HomeLayout/MainPage/SettingsButton\nframes 2\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(StoredInt(data, "IsSoundOpen"), 0) << again.out;
}
