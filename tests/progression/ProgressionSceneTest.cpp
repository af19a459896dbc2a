// The shipped main scene places the quest system, the wanted board and the item unlocker, wires them
// to the main page and the game manager, and starts the first two at start-up.
#include <gtest/gtest.h>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/ScenePaths.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "progression/ItemUnlocker.h"
#include "progression/QuestSystem.h"
#include "progression/WantedPosterSystem.h"
#include "services/ServicesFixture.h"

namespace {

// Loads the registered main scene into a test world for each test and checks the live singletons
// in it. The constructor fixes the language, registers the scene, loads it by name and steps
// twice, so what the game manager starts at start-up has already run when the test body begins.
// The test then compares the references the scene holds with the objects that Find returns for
// their paths.
class ProgressionSceneTest : public services_test::ServicesTest {
protected:
    // Registration has to come before LoadScene, which asks for the scene by name alone.
    ProgressionSceneTest() {
        ZeltaSDK::DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.Step(2);
    }
    // The scene is unloaded while the world still exists, and the state kept outside it is
    // forgotten last, so the next test starts as a new player.
    ~ProgressionSceneTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
        ForgetProcessState();
    }
    engine::GameObject* Find(const std::string& path) const {
        return scene_paths::FindInScene(MainSceneNew::kSceneName, path);
    }
};

TEST_F(ProgressionSceneTest, TheMainSceneWiresAndStartsTheQuestsTheBoardAndTheItemUnlocker) {
    auto* game = GameManager::instance();
    ASSERT_NE(game, nullptr);
    auto* quests = ZeltaSDK::QuestSystem::Instance();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->questButtonMain.Get(), Find("Canvas/HomeLayout/MainPage/QuestButton"));
    EXPECT_TRUE(quests->questButtonAlert);
    EXPECT_GE(quests->stdQuests.size(), 6u);
    EXPECT_EQ(quests->questUIElems.size(), 3u) << "the rows are read at the start-up draw";
    // Started by the game manager: a new player's first roll, the page closed.
    EXPECT_NE(ZeltaSDK::DataModel::SelectedQuestIDs().Item(0), -1);
    // One roll is three quests: two from the standard table and one from the second table.
    EXPECT_EQ(quests->currentDailyQuests.size(), 3u);
    EXPECT_FALSE(quests->newQuestPanel->activeSelf());

    auto* board = WantedPosterSystem::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(game->wantedPosterSystem.Get(), board);
    EXPECT_EQ(game->wantedPosterButton.Get(), Find("Canvas/HomeLayout/MainPage/CrimeBoardButton"));
    EXPECT_EQ(board->wantedUIElems.size(), 9u) << "built by Init";
    EXPECT_FALSE(board->popupPanel->activeSelf());
    EXPECT_FALSE(game->wantedPosterButton->activeSelf()) << "level 0 is below the button's level";

    auto* unlocker = ItemUnlocker::Instance();
    ASSERT_NE(unlocker, nullptr);
    EXPECT_EQ(unlocker->items.size(), 9u);
}

}  // namespace
