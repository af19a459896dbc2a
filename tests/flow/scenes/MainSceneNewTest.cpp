#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/ScenePaths.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/game/GameManager.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/PoliceRadioFeedback.h"
#include "flow/result/SuccessPanelManager.h"
#include "progression/RoadmapSliderManager.h"
#include "flow/levels/Transition.h"
#include "flow/scenes/MainSceneNew.h"
#include "flow/mainmenu/MainPageManager.h"
#include "progression/InventoryDataManager.h"
#include "progression/RankDataManager.h"
#include "progression/RankManager.h"
#include "services/ServicesFixture.h"
#include "support/StandInLevel.h"

namespace {

class MainSceneNewTest : public services_test::ServicesTest {
protected:
    static constexpr const char* kFirstLevel = "Level_StreetPeople";

    // The screen member is built before this body runs and destroyed after the destructor's body,
    // so the scene is loaded and unloaded while it exists.
    MainSceneNewTest() : screen(1080, 1920) {
        ZeltaSDK::DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        // The narrator's level introductions would cover the panels these tests tap.
        ZeltaSDK::DataModel::IsCaptainShowedLevels().SetValue(std::make_shared<std::vector<bool>>(14, true));
        // The scene is loaded by name, so it has to be registered first; the managers are read
        // only after the scene has been stepped once.
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.Step();
        levels = LevelManager::instance();
        transition = Transition::instance();
    }
    ~MainSceneNewTest() override {
        // The scene's start-up fetches the remote configuration; let it answer before the teardown.
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(kFirstLevel);
    }

    engine::GameObject* Find(const std::string& path) const {
        return scene_paths::FindInScene(MainSceneNew::kSceneName, path);
    }
    void TapPath(const std::string& path) { scene_paths::TapAt(world, Find(path), path); }
    // The result tells that the cover lifted within the limit, not that a level began: with the
    // level's scene missing it is still true, and no level is playing.
    bool PlayFirstLevel() {
        transition->Show(Transition::LoadType::Load, nullptr);
        return world.StepUntil([this] { return !transition->IsCovering(); }, 600);
    }

    uitest::ScreenSize screen;
    LevelManager* levels = nullptr;
    Transition* transition = nullptr;
};

TEST_F(MainSceneNewTest, TheSceneWiresTheFlowTogether) {
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(transition, nullptr);
    auto* game = GameManager::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->successPanel && game->failPanel && game->policeRadio && game->endGameSelection);
    EXPECT_TRUE(game->replayButton);
    // One rank table, shared by everything that reads ranks.
    ASSERT_NE(RankManager::instance(), nullptr);
    EXPECT_EQ(RankManager::instance()->rankData.size(), 13u);
    EXPECT_EQ(game->rankManager.Get(), RankManager::instance());
    EXPECT_EQ(levels->rankManager.Get(), RankManager::instance());
    // The rank road's grants, fed by the table's check.
    auto* grants = engine::FindObjectOfType<RankDataManager>();
    ASSERT_NE(grants, nullptr);
    // Comparing the pointers shows that the scene refers to this very page; a check against null
    // would also accept another one.
    EXPECT_EQ(grants->mainPage.Get(), Find("Canvas/HomeLayout/MainPage")->GetComponent<MainPageManager>());
    EXPECT_EQ(grants->inventoryDataManager.Get(), grants->gameObject().GetComponent<InventoryDataManager>());
    // Needed beside the line above, which would also hold if both sides were null.
    EXPECT_NE(grants->inventoryDataManager.Get(), nullptr);
    // Exactly one listener: with a second one, a single check of the table would call out twice.
    EXPECT_EQ(RankManager::instance()->onCheckEvent.GetPersistentEventCount(), 1u);
    EXPECT_EQ(levels->levelNames.size(), 14u);
    EXPECT_EQ(levels->levelIds.size(), 14u);
    EXPECT_EQ(levels->levelOrder, LevelManager::DefaultLevelOrder());
    EXPECT_EQ(levels->catchLevelNames.size(), 4u);
    EXPECT_TRUE(transition->animator && transition->animator->runtimeAnimatorController());
    EXPECT_TRUE(game->policeRadio->animator && game->policeRadio->animator->runtimeAnimatorController());
    // A new player: hidden until the remote configuration, then the character selection keeps it so.
    EXPECT_FALSE(Find("Canvas/HomeLayout")->activeSelf());
    EXPECT_FALSE(Find("Canvas/SuccessPanel")->activeSelf());
    EXPECT_FALSE(transition->IsCovering());
}

// Nothing is registered under the first level's name here. The load must still end with the cover
// lifted, the name in the log, no level playing, and the home layout shown although it was hidden
// after loading.
TEST_F(MainSceneNewTest, AMissingLevelSceneIsReportedAndThePlayerIsBackOnTheMainPage) {
    ASSERT_TRUE(PlayFirstLevel());
    EXPECT_TRUE(world.logs().Contains(kFirstLevel));
    EXPECT_FALSE(levels->IsLevelPlaying());
    EXPECT_EQ(levels->game_context, 0);
    EXPECT_TRUE(Find("Canvas/HomeLayout")->activeSelf());
}

TEST_F(MainSceneNewTest, ALevelWonInTheShippedSceneOpensTheSuccessPanelAndTheChaseChoiceAnswersTaps) {
    // The first level type's scene, a stand-in.
    zelta::testsupport::RegisterStandInLevel(kFirstLevel);
    ASSERT_TRUE(PlayFirstLevel());
    ASSERT_TRUE(levels->IsLevelPlaying());
    EXPECT_FALSE(Find("Canvas/HomeLayout")->activeSelf());
    EXPECT_TRUE(Find("Canvas/RadioPanel")->activeSelf());

    auto* game = GameManager::instance();
    game->ShowRadioFeedback(RadioFeedback::Positive);
    EXPECT_FALSE(game->policeRadio->feedbackText->text().empty());

    // A win does not lead straight to the success panel: the choice of chase comes first, and the
    // tap on a button closes it.
    game->RequestEndGame(true);
    ASSERT_TRUE(Find("Canvas/EndGameSelection/Panel")->activeSelf());
    TapPath("Canvas/EndGameSelection/Panel/ChaseButton0");
    EXPECT_FALSE(Find("Canvas/EndGameSelection/Panel")->activeSelf());
    EXPECT_FALSE(transition->IsCovering()) << "a chase on foot goes on in the level";
    // The first button is the chase on foot, which leaves the index at -1 and stays in the running
    // level.
    EXPECT_EQ(ZeltaSDK::DataModel::ChaseLevelIndex().Value(), -1);

    game->ShowSuccessPanel(1.0f, 1.0f);
    world.StepSeconds(1.1);
    EXPECT_TRUE(Find("Canvas/SuccessPanel")->activeSelf());
    EXPECT_TRUE(Find("Canvas/HomeLayout")->activeSelf());
    EXPECT_FALSE(Find("Canvas/RadioPanel")->activeSelf());
    EXPECT_EQ(ZeltaSDK::DataModel::CurrentLevel().Value(), 1);
    // Under the title, the player's rank badge, the same the main page's XP bar shows.
    engine::GameObject* badge = Find("Canvas/SuccessPanel/Panel/RankBadge");
    ASSERT_NE(badge, nullptr);
    RoadmapSliderManager* bar = Find("Canvas/HomeLayout/MainPage")->GetComponent<MainPageManager>()->roadmapSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->succScreenIcon.Get(), badge->GetComponent<engine::Image>());
    ASSERT_TRUE(bar->iconImg);
    // Without this check the comparison below would also hold for two empty sprites.
    EXPECT_FALSE(bar->iconImg->sprite.empty());
    EXPECT_EQ(badge->GetComponent<engine::Image>()->sprite, bar->iconImg->sprite);
}

}  // namespace
