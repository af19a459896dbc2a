// The main page inside the shipped main scene: its buttons where the menu's other screens look for
// them, and what they open.
#include <gtest/gtest.h>

#include <string>

#include "flow/ResultPanelsFixture.h"

using namespace result_panels_test;

namespace {

constexpr const char* kPage = "Canvas/HomeLayout/MainPage/";

class MainPageSceneTest : public ResultPanelsTest {};

TEST_F(MainPageSceneTest, TheNamedButtonsAreOnThePage) {
    for (const char* name : {"PlayButton", "QuestButton", "AvatarButton", "SettingsButton", "CrossPromoButton",
                             "NotifButton", "CrimeBoardButton", "RoadmapButton", "RaceButton", "BombButton",
                             "SwatButton"}) {
        SCOPED_TRACE(name);
        engine::GameObject* button = Find(std::string(kPage) + name);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr);
    }
}

TEST_F(MainPageSceneTest, TheSettingsAndAvatarButtonsOpenTheirScreens) {
    // A new player starts in the character selection; this one is on the home screen.
    world.StepSeconds(1.0);
    Find("Canvas/CharacterSelection")->SetActive(false);
    Find("Canvas/HomeLayout")->SetActive(true);
    ASSERT_TRUE(Shown("Canvas/HomeLayout/MainPage"));
    ASSERT_FALSE(Shown("Canvas/SettingsScreen/SettingsPanel"));
    TapPath(std::string(kPage) + "SettingsButton");
    EXPECT_TRUE(Shown("Canvas/SettingsScreen/SettingsPanel"));
    TapPath("Canvas/SettingsScreen/SettingsPanel/CloseButton");
    EXPECT_FALSE(Shown("Canvas/SettingsScreen/SettingsPanel"));

    TapPath(std::string(kPage) + "AvatarButton");
    EXPECT_TRUE(Shown(std::string(kPage) + "AvatarScreen"));
}

TEST_F(MainPageSceneTest, TheShowWritesTheCountersAndTheNextLevelOnThePlayButton) {
    DataModel::GoldCount().SetValue(1234);
    DataModel::CurrentLevel().SetValue(11);
    mainPage->OnShow();
    EXPECT_EQ(TextAt(std::string(kPage) + "TopBar/GoldCounter/Amount"), "1234");
    EXPECT_EQ(TextAt(std::string(kPage) + "PlayButton/Label"), "LEVEL 12");
}

}  // namespace
