// The main menu through the real host: a returning player's main page, its tabs and the settings.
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

ProcessResult Play(const fs::path& data, const std::string& script) { return RunConsole(data, script); }

fs::path ReturningPlayer(const std::string& name) {
    const fs::path data = FreshDir(name) / "data";
    MakeSave(data);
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
