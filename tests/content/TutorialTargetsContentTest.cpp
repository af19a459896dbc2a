// The shipped main scene's tutorial table: every tutorial points at the button it is about, not at
// another button of the same name elsewhere in the scene (the inventory's tab bar has a TabButton3
// too), and the island's tutorial really shows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/LayoutButtonItem.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/MainPageTutorials.h"
#include "flow/narrator/TutorialFocuser.h"
#include "flow/scenes/MainSceneNew.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"

using ZeltaSDK::DataModel;

namespace {

class TutorialTargetsContentTest : public services_test::ServicesTest {
protected:
    TutorialTargetsContentTest() {
        DataModel::Language().SetValue(0);
        DataModel::CurrentLevel().SetValue(3);
        DataModel::CharacterSelectionEnded().SetValue(true);
        Localizator::InitializeLocalizator();
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.StepSeconds(1.0);
    }
    ~TutorialTargetsContentTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
    }
};

TEST_F(TutorialTargetsContentTest, EveryTutorialTargetsTheButtonItIsAbout) {
    // The main page's own buttons, and the home bar's island tab.
    const std::map<TutorialTypes, std::string> meant = {
        {TutorialTypes::CrimeBoard, "Canvas/HomeLayout/MainPage/CrimeBoardButton"},
        {TutorialTypes::Play, "Canvas/HomeLayout/MainPage/PlayButton"},
        {TutorialTypes::RoadMap, "Canvas/HomeLayout/MainPage/RoadmapButton"},
        {TutorialTypes::Quests, "Canvas/HomeLayout/MainPage/QuestButton"},
        {TutorialTypes::Race, "Canvas/HomeLayout/MainPage/RaceButton"},
        {TutorialTypes::Bomb, "Canvas/HomeLayout/MainPage/BombButton"},
        {TutorialTypes::Swat, "Canvas/HomeLayout/MainPage/SwatButton"},
        {TutorialTypes::Island, "Canvas/HomeLayout/BottomBar/TabButton3"},
    };
    MainPageTutorials* tutorials = MainPageTutorials::instance();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(tutorials->tutorials.size(), meant.size());
    for (const auto& [type, path] : meant) {
        SCOPED_TRACE(path);
        const engine::Button* button = tutorials->tutorials[static_cast<size_t>(type)].tutorialButton.Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->gameObject().Path(), path);
    }

    // The island tab of the home bar is the one whose press opens the island.
    HomeLayoutManager* tabs = HomeLayoutManager::instance();
    ASSERT_NE(tabs, nullptr);
    ASSERT_GT(tabs->_layoutButtonItems.size(), 3u);
    EXPECT_EQ(tutorials->tutorials[static_cast<size_t>(TutorialTypes::Island)].tutorialButton->gameObject().Path(),
              tabs->_layoutButtonItems[3]->gameObject().Path());
}

TEST_F(TutorialTargetsContentTest, TheIslandTutorialFocusesTheIslandTabOnScreen) {
    MainPageOrganizator* queue = MainPageOrganizator::instance();
    TutorialFocuser* focuser = TutorialFocuser::Instance();
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(focuser, nullptr);
    MainPageManager::instance()->HomeButtonsActive = true;
    queue->SendTutorialRequest(TutorialTypes::Island);
    world.Step(2);
    ASSERT_TRUE(focuser->IsActive());
    ASSERT_TRUE(focuser->_button);
    EXPECT_EQ(focuser->_button->gameObject().Path(), "Canvas/HomeLayout/BottomBar/TabButton3");
    EXPECT_TRUE(focuser->_button->gameObject().activeInHierarchy());
    EXPECT_FALSE(world.logs().Contains("is not on screen"));
}

}  // namespace
