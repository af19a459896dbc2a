// The shipped main scene from the splash decision on: the three first screens, the character
// selection's writes and walks, and the game manager's services that start-up uses.
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"

#include <string>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIText.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/loading/CharacterSelection.h"
#include "flow/game/GameManager.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/LevelManager.h"
#include "flow/ScenePaths.h"
#include "flow/loading/SplashScreen.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "flow/levels/Transition.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "minigames/checkpoint/airport/AirportScene.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "persistence/IslandDataModel.h"
#include "services/ServicesFixture.h"
#include "support/ProcessReset.h"
#include "support/StandInLevel.h"

namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::UI::CharacterSelection;

using FirstLevel = zelta::testsupport::StandInLevel;

class StartUpFlowTest : public services_test::ServicesTest {
protected:
    static constexpr const char* kFirstLevel = "Level_StreetPeople";

    StartUpFlowTest() : screen(1080, 1920) {
        engine::PlayerPrefs::Open(world.dataDir());
        // Analytics runs before the scene loads, so events sent during the start are recorded.
        // StartUpAnalyticsTest leaves this call out on purpose.
        AmplitudeManager::InitSDK("k", "");
        Localizator::InitializeLocalizator();
        zelta::testsupport::RegisterStandInLevel(kFirstLevel);
        // Subscribed before any scene is loaded, so that messages sent during the start-up itself
        // are counted.
        Zelta::Events::ZeltaBus::Subscribe(SplashScreen::kFirstLoadRewarded, this, &StartUpFlowTest::OnFirstLoad);
        Zelta::Events::ZeltaBus::Subscribe(Zelta::Events::MenuEvents::HIDE_MAINMENU, this, &StartUpFlowTest::OnHide);
    }
    ~StartUpFlowTest() override {
        // The scenes go first, while the level's registration and the process state they may use
        // are still there.
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(kFirstLevel);
        ForgetProcessState();
        engine::Application::SetUrlHandler(nullptr);
    }

    // Loads the scene and looks up the objects the tests use. It has to return void, because the
    // ASSERT macros leave a function with a plain return. Tests with several cases call it once
    // for each case.
    void Boot() {
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.Step();
        game = GameManager::instance();
        ASSERT_NE(game, nullptr);
        selection = Find("Canvas/CharacterSelection")->GetComponent<CharacterSelection>();
        ASSERT_NE(selection, nullptr);
    }
    // Also finds hidden objects, which the tests need in order to check that a screen is not
    // active.
    engine::GameObject* Find(const std::string& path) const {
        return scene_paths::FindInScene(MainSceneNew::kSceneName, path);
    }
    void TapPath(const std::string& path) { scene_paths::TapAt(world, Find(path), path); }
    // Null while the level's scene is not there, which is how the tests see that no level was
    // started. The component is expected on the scene's first root object.
    FirstLevel* LoadedFirstLevel() const {
        auto* scene = engine::SceneManager::GetSceneByName(kFirstLevel);
        return scene ? scene->GetRootGameObjects().front()->GetComponent<FirstLevel>() : nullptr;
    }
    // The start-up runs by itself: the remote configuration arrives and the splash decides.
    void Decide() { world.StepSeconds(3.0); }
    // Copies the matching events in the order they were recorded, counted from the start of the
    // test.
    std::vector<sdk::analytics::LocalAnalyticsClient::Event> Named(const std::string& name) const {
        std::vector<sdk::analytics::LocalAnalyticsClient::Event> out;
        for (const auto& e : analytics->Events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    void OnFirstLoad() { ++firstLoads; }
    void OnHide() { ++hides; }

    uitest::ScreenSize screen;
    // Both point into the loaded scene. Boot sets them, and after UnloadEverything they must not
    // be used until the next Boot.
    GameManager* game = nullptr;
    CharacterSelection* selection = nullptr;
    // The counters only grow, so a test with several cases sets them back itself.
    int firstLoads = 0;
    int hides = 0;
};

TEST_F(StartUpFlowTest, TheSplashDecidesTheFirstScreenFromTheSavedProgress) {
    struct Case {
        const char* name;
        int32_t currentLevel;
        bool enteredChase;
        bool characterChosen;
        bool selectionShown;
        bool levelStarted;
    };
    // Progress decides before the character does. Level 4 leads to the home layout, and so does a
    // chase entered at level 0, even with no character chosen. At level 0 without a chase, a
    // chosen character starts the first level at once, and no character opens the selection.
    const Case cases[] = {
        {"returning player", 4, false, true, false, false},
        {"returning through a chase at level 0", 0, true, false, false, false},
        {"chose a character, no level won", 0, false, true, false, true},
        {"new player", 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataModel::CurrentLevel().SetValue(c.currentLevel);
        DataModel::EnteredChaseLevel().SetValue(c.enteredChase);
        DataModel::CharacterSelectionEnded().SetValue(c.characterChosen);
        firstLoads = hides = 0;
        Boot();
        Decide();
        EXPECT_FALSE(Find("Canvas/SplashScreen")->activeSelf());
        EXPECT_EQ(Find("Canvas/CharacterSelection")->activeSelf(), c.selectionShown);
        // Home is expected only when neither of the other two screens is. For the new player that
        // is !true && !false, so it must be hidden.
        EXPECT_EQ(Find("Canvas/HomeLayout")->activeSelf(), !c.selectionShown && !c.levelStarted);
        // The number of hides is left open for the case that starts a level.
        if (!c.levelStarted) {
            EXPECT_EQ(hides, c.selectionShown ? 1 : 0);
        }
        EXPECT_EQ(LoadedFirstLevel() != nullptr, c.levelStarted);
        // The new player's first rewarded ad waits for the selection's end.
        EXPECT_EQ(firstLoads, c.selectionShown ? 0 : 1);
        // Each case boots its own scene, so the old one is removed here and not left to the
        // destructor.
        world.runtime().Scenes().UnloadEverything();
        zelta::testsupport::ForgetLevels();
    }
}

TEST_F(StartUpFlowTest, ConfirmingAFigureRecordsTheChoiceAndStartsTheFirstLevel) {
    struct Case {
        const char* figureButton;
        const char* colourButton;
        int32_t skin;
        int32_t colour;
        bool maleOwned;
        int32_t malePrice;
        const char* gender;
        const char* skinName;
    };
    // Skin 0 is the male figure and skin 7 the female one. The chosen figure becomes owned and the
    // other does not, so the two inventory states are always opposite. Choosing the female figure
    // also puts the amount 3000 on the male item, while choosing the male one leaves it at 0.
    const Case cases[] = {
        {"MaleButton", "ColorWhite", 0, 0, true, 0, "male", "white"},
        {"FemaleButton", "ColorBlack", 7, 1, false, 3000, "female", "black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gender);
        // Saved values outlive the unloading between the cases. The first case ends with
        // CharacterSelectionEnded true, and at level 0 that would send the second case straight to
        // the level, past the selection.
        DataModel::CurrentLevel().SetValue(0);
        DataModel::CharacterSelectionEnded().SetValue(false);
        DataModel::FtueCharacterSelectionScreen().SetValue(false);
        DataModel::FtueCharacterSelectionOkPressed().SetValue(false);
        DataModel::FtueStreetCopCaptainStart().SetValue(false);
        DataModel::IsCaptainShowedLevels().SetItem(0, false);
        // Starts from 0, so the 3000 of the second case must have been written during that case.
        DataModel::InventoryAmounts().SetItem(0, 0, 0);
        // Marks where this case's events begin, because the analytics client keeps those of the
        // case before.
        const size_t eventsBefore = analytics->Events().size();
        firstLoads = 0;
        Boot();
        Decide();
        EXPECT_EQ(Find("Canvas/CharacterSelection/DoneButton/Label")->GetComponent<engine::UIText>()->text(),
                  Localizator::Localize(341, ""));
        // Done stays hidden until a figure is picked, so nobody can confirm an empty choice.
        EXPECT_FALSE(Find("Canvas/CharacterSelection/DoneButton")->activeSelf());
        TapPath(std::string("Canvas/CharacterSelection/") + c.figureButton);
        world.StepSeconds(1.0);
        TapPath(std::string("Canvas/CharacterSelection/ColorSelector/") + c.colourButton);
        world.Step();
        TapPath("Canvas/CharacterSelection/DoneButton");
        // The wait is taken from the component, so a changed doneWaitTime needs no change here.
        // The extra second leaves room for the level to start.
        world.StepSeconds(selection->doneWaitTime + 1.0);

        EXPECT_FALSE(Find("Canvas/CharacterSelection")->activeSelf());
        EXPECT_TRUE(DataModel::CharacterSelectionEnded().Value());
        EXPECT_EQ(DataModel::SelectedCharacter().Value(), c.skin);
        EXPECT_EQ(DataModel::CharacterSelectionIndex().Value(), c.skin);
        EXPECT_EQ(DataModel::SelectedCharacterColor().Value(), c.colour);
        EXPECT_EQ(DataModel::InventoryStates().Item(0, 0), c.maleOwned);
        EXPECT_EQ(DataModel::InventoryStates().Item(0, 7), !c.maleOwned);
        EXPECT_EQ(DataModel::InventoryAmounts().Item(0, 0), c.malePrice);

        std::vector<std::string> steps;
        std::string gender, skin;
        // Step names are gathered in the order sent and compared as a whole list, so a missing,
        // repeated or misplaced step fails.
        for (const auto& e : EventsSince(eventsBefore)) {
            if (e.name == "FTUE") steps.push_back(e.properties.Find("tutorial_step_name")->Text());
            if (e.name == "CharacterSelection") {
                gender = e.properties.Find("character_gender")->Text();
                skin = e.properties.Find("character_skin")->Text();
            }
        }
        // The first level's narrator introduction sends the next step.
        EXPECT_EQ(steps, (std::vector<std::string>{"character_select_screen", "character_select_ok_pressed",
                                                   "tutorial_captain_start"}));
        EXPECT_EQ(gender, c.gender);
        EXPECT_EQ(skin, c.skinName);
        // Stops the test here when no level was loaded, before the next line reads through the
        // pointer.
        ASSERT_NE(LoadedFirstLevel(), nullptr);
        EXPECT_EQ(LoadedFirstLevel()->inits, 1);
        EXPECT_EQ(firstLoads, 1);
        world.runtime().Scenes().UnloadEverything();
        zelta::testsupport::ForgetLevels();
    }
}

TEST_F(StartUpFlowTest, PickingAFigureWalksItForwardAndSendsTheOtherBack) {
    Boot();
    Decide();
    ASSERT_TRUE(Find("Canvas/CharacterSelection")->activeSelf());
    // Figure 0 is the male one and figure 1 the female one, in moveObjects as in movePosses.
    auto position = [this](int figure) { return selection->moveObjects[figure]->transform().localPosition(); };
    const auto& poses = selection->movePosses;
    TapPath("Canvas/CharacterSelection/MaleButton");
    // A tenth of a second beyond the walk's length, so both figures have arrived. The comparison
    // with the pose is exact, which means a walk has to end on the pose itself and not just near
    // it.
    world.StepSeconds(selection->moveTime + 0.1);
    EXPECT_EQ(position(0), poses[0].moveForward);
    EXPECT_EQ(position(1), poses[1].moveBackward);
    TapPath("Canvas/CharacterSelection/FemaleButton");
    world.StepSeconds(selection->moveTime + 0.1);
    EXPECT_EQ(position(0), poses[0].moveBackward);
    EXPECT_EQ(position(1), poses[1].moveForward);
    // The same figure again: the other one is sent back once more and stays there.
    TapPath("Canvas/CharacterSelection/FemaleButton");
    world.StepSeconds(selection->moveTime + 0.1);
    EXPECT_EQ(position(0), poses[0].moveBackward);
    EXPECT_EQ(position(1), poses[1].moveForward);
    // The second tap on the same figure does not undo the choice: Done stays shown and the glow
    // stays with the female button.
    EXPECT_TRUE(Find("Canvas/CharacterSelection/DoneButton")->activeSelf());
    EXPECT_TRUE(Find("Canvas/CharacterSelection/FemaleButtonGlow")->activeSelf());
    EXPECT_FALSE(Find("Canvas/CharacterSelection/MaleButtonGlow")->activeSelf());
}

TEST_F(StartUpFlowTest, TheMainSceneStartCountsTheSessionAndSendsTheStartUpSteps) {
    DataModel::TotalSessionCount().SetValue(4);
    // Fog is switched on beforehand, so finding it off proves that the scene's start did it.
    engine::RenderSettings::SetFog(true);
    Boot();
    world.Step();
    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_EQ(DataModel::TotalSessionCount().Value(), 5);
    // Reading the value as int32_t also fixes its type: the session count must reach analytics as
    // a number. Here 4 saved sessions become 5.
    EXPECT_EQ(std::get<int32_t>(*analytics->LastUserProperty("total_sessions")), 5);
    EXPECT_TRUE(DataModel::IsFirstPropertySet().Value());
    std::vector<std::string> steps;
    for (const auto& e : Named("Bootstrap")) steps.push_back(e.properties.Find("bootstrap_step_name")->Text());
    EXPECT_EQ(steps, (std::vector<std::string>{"intiliaze_sdk", "pass_to_menu"}));
}

TEST_F(StartUpFlowTest, CheckpointLevelsSwitchTheAirportDecoration) {
    Boot();
    world.Step();
    using Zelta::Events::ZeltaBus;
    ZeltaBus::Publish(GameManager::kSetAirport, true);
    EXPECT_TRUE(game->mainSceneAirport->activeSelf());
    // The flag says show or hide and the number picks the environment: {true, 1} shows the second
    // one and leaves the first hidden, and {false, 1} hides the second again.
    ZeltaBus::Publish(GameManager::kSetAirportEnvNew, GameManager::AirportEnv{true, 1});
    EXPECT_FALSE(game->mainSceneAirportEnvNew[0]->activeSelf());
    EXPECT_TRUE(game->mainSceneAirportEnvNew[1]->activeSelf());
    ZeltaBus::Publish(GameManager::kSetAirportEnvNew, GameManager::AirportEnv{false, 1});
    EXPECT_FALSE(game->mainSceneAirportEnvNew[1]->activeSelf());
    ZeltaBus::Publish(GameManager::kSetAirport, false);
    EXPECT_FALSE(game->mainSceneAirport->activeSelf());
}

// The airport level itself: its day picks the environment it shows, and its close hides it.
TEST_F(StartUpFlowTest, TheAirportLevelShowsTheEnvironmentOfItsDayAndHidesItAtItsClose) {
    engine::SceneRegistry::Register(AirPort::AirportScene::kSceneName, AirPort::AirportScene::Build);
    for (const int32_t counter : {0, 1}) {
        SCOPED_TRACE(counter);
        DataModel::CurrentLevel().SetValue(4);
        DataModel::CharacterSelectionEnded().SetValue(true);
        // The counter picks the environment: 0 shows the first entry of mainSceneAirportEnvNew and
        // 1 the second.
        DataModel::AirportDizzyMeter().SetValue(counter);
        Boot();
        Decide();
        // All 60 entries hold 3, so the order gives 3 whichever position the current level leads
        // to, and the airport is what has to load.
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 3);
        Transition::instance()->Show(Transition::LoadType::Load, nullptr);
        ASSERT_TRUE(world.StepUntil([] { return engine::FindObjectOfType<AirPort::AirPortManager>() != nullptr; }, 600));
        // The wait above ends as soon as the manager exists. This second gives the level time to
        // choose its environment.
        world.StepSeconds(1.0);
        // Checked before the indexing below, which needs both entries.
        ASSERT_EQ(game->mainSceneAirportEnvNew.size(), 2u);
        EXPECT_EQ(game->mainSceneAirportEnvNew[0]->activeSelf(), counter == 0);
        EXPECT_EQ(game->mainSceneAirportEnvNew[1]->activeSelf(), counter == 1);
        // Called by hand while the scenes are still loaded, so the hiding is seen as the work of
        // the close and not of the unloading.
        engine::FindObjectOfType<AirPort::AirPortManager>()->OnLevelClose();
        EXPECT_FALSE(game->mainSceneAirportEnvNew[0]->activeSelf());
        EXPECT_FALSE(game->mainSceneAirportEnvNew[1]->activeSelf());
        world.runtime().Scenes().UnloadEverything();
        zelta::testsupport::ForgetLevels();
    }
    engine::SceneRegistry::Unregister(AirPort::AirportScene::kSceneName);
}

// The same scene with analytics left to the start-up, as in play: the client starts when the remote
// configuration arrives, after the start has written its user properties.
class StartUpAnalyticsTest : public services_test::ServicesTest {
protected:
    // There is no InitSDK here, unlike in StartUpFlowTest, because the test needs a start that
    // finds analytics not yet running.
    StartUpAnalyticsTest() {
        engine::PlayerPrefs::Open(world.dataDir());
        Localizator::InitializeLocalizator();
    }
    ~StartUpAnalyticsTest() override {
        world.runtime().Scenes().UnloadEverything();
        ForgetProcessState();
    }
};

TEST_F(StartUpAnalyticsTest, TheStartsUserPropertiesReachAnalyticsOnceItHasStarted) {
    // A returning player whose install already sent its base properties.
    DataModel::CurrentLevel().SetValue(4);
    DataModel::CharacterSelectionEnded().SetValue(true);
    DataModel::UpdatedUserPropertySet_2().SetValue(true);
    DataModel::IsFirstPropertySet().SetValue(true);
    DataModel::TotalSessionCount().SetValue(6);
    DataModel::CurrentBadgeAmount().SetValue(12);
    ZeltaSDK::IslandDataModel::CurrentIslandIndex().SetValue(1);
    FencePushData::FenceThresholdIndex().SetValue(2);

    MainSceneNew::Register();
    world.LoadScene(MainSceneNew::kSceneName);
    world.Step();
    // Guards the premise. If analytics were already running at this point, the checks below would
    // pass without showing that early properties are kept for it.
    ASSERT_FALSE(AmplitudeManager::isInit()) << "the start is meant to run before analytics";
    world.StepSeconds(3.0);
    ASSERT_TRUE(AmplitudeManager::isInit());

    using sdk::analytics::UserPropertyValue;
    // Most values follow from the saved ones above, such as 6 sessions becoming 7. Active days and
    // cups are read back from the model after the start, since the start itself may change them.
    const std::vector<std::pair<std::string, UserPropertyValue>> expected{
        {"total_sessions", 7},
        {"nb_active_days", DataModel::NumberOfActiveDays().Value()},
        {"current_badge_balance", 12},
        // The league's first start on this save begins its cups anew.
        {"current_trophy_balance", DataModel::CurrentCupsAmount().Value()},
        {"current_island_name", 1},
        {"current_island_number", std::string("Manhattan")},
        {"max_fence_milestone", 2},
    };
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        // Comparing with an optional makes a property that was never sent fail like a wrong one,
        // without reading an empty value.
        EXPECT_EQ(analytics->LastUserProperty(name), std::optional<UserPropertyValue>(value));
    }
    // Written by the start of a first install only.
    EXPECT_EQ(analytics->LastUserProperty("current_city"), std::nullopt);
}

}  // namespace
