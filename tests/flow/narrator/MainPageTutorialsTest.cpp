// The main-page tutorials as the main scene builds them (table, overlay and narrator), over a small
// main page of buttons carrying the names the table looks for, driven through the request queue
// and by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/Unmask.h"
#include "flow/narrator/CaptainController.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/MainPageTutorials.h"
#include "flow/ScenePaths.h"
#include "flow/narrator/TutorialFocuser.h"
#include "flow/scenes/MainSceneNew.h"
#include "flow/scenes/NarratorContent.h"
#include "services/ServicesFixture.h"
#include "tests/engine/ui/UiFixture.h"

using ZeltaSDK::DataModel;
using Info = TutorialFocuser::InfoPosition;

namespace {

constexpr const char* kScene = "TutorialFixture";

// Where the fixture's buttons sit on the main canvas (200 x 100 each). The race button is left out.
// The quests button lies under the narrator's speech box (760 x 300 about the centre, a tutorial's
// line sits at height 0), the others clear of it.
const std::map<TutorialTypes, engine::Vector2> kButtonsAt = {
    {TutorialTypes::CrimeBoard, {-350, 500}}, {TutorialTypes::Play, {0, -600}},   {TutorialTypes::RoadMap, {0, 800}},
    {TutorialTypes::Quests, {-200, 100}},     {TutorialTypes::Bomb, {350, -400}}, {TutorialTypes::Swat, {350, 500}},
    {TutorialTypes::Island, {200, -880}},
};

struct MenuCount {
    int shown = 0;
    void OnShow() { ++shown; }
};

class TutorialsTest : public services_test::ServicesTest {
protected:
    TutorialsTest() {
        for (int32_t id : {25, 882, 889, 890, 910, 917, 2510, 2511, 2512, 2500, 2501, 2502, 2503, 2505, 2506, 2507})
            Localizator::localizationData.Set(id, "Text " + std::to_string(id));
        Zelta::Events::ZeltaBus::Subscribe(Zelta::Events::MenuEvents::SHOW_MAINMENU, &menu, &MenuCount::OnShow);
        engine::SceneRegistry::Register(kScene, [this](engine::Scene& scene) { Build(scene); });
        world.LoadScene(kScene);
        world.Step();
        queue = MainPageOrganizator::instance();
        captain = CaptainController::instance();
        focuser = TutorialFocuser::Instance();
    }
    ~TutorialsTest() override {
        world.runtime().Scenes().UnloadEverything();
        Zelta::Events::ZeltaBus::Unsubscribe(Zelta::Events::MenuEvents::SHOW_MAINMENU, &menu, &MenuCount::OnShow);
        engine::SceneRegistry::Unregister(kScene);
    }

    void Build(engine::Scene& scene) {
        scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& managers = scene.CreateGameObject("Managers");
        managers.AddComponent<MainPageOrganizator>();
        managers.AddComponent<HomeLayoutManager>();
        engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas", 0, &scene).gameObject();
        for (const auto& [type, at] : kButtonsAt) {
            // The table's path below the canvas, its folders stretched over the screen.
            const std::string path = MainSceneNew::TutorialButtonPath(type);
            engine::GameObject* parent = &canvas;
            size_t from = path.find('/') + 1;
            for (size_t slash = path.find('/', from); slash != std::string::npos; slash = path.find('/', from)) {
                const std::string folder = path.substr(from, slash - from);
                engine::GameObject* existing = parent->Find(folder);
                parent = existing ? existing : &engine::UIBuilder::CreateStretched(*parent, folder);
                from = slash + 1;
            }
            engine::GameObject& go = engine::UIBuilder::CreateElement(*parent, path.substr(from), {200, 100}, at);
            go.AddComponent<engine::Image>();
            auto& button = go.AddComponent<engine::Button>();
            button.onClick.AddPersistentListener([this, type = type] { ++pressed[type]; });
        }
        MainSceneNew::BuildNarratorAndTutorials(scene);
    }

    engine::Button& ButtonOf(TutorialTypes type) {
        return *scene_paths::FindInScene(kScene, MainSceneNew::TutorialButtonPath(type))
                    ->GetComponent<engine::Button>();
    }
    void TapButton(TutorialTypes type) {
        const auto centre = engine::UIBuilder::Rect(ButtonOf(type).gameObject()).WorldCenter();
        uitest::Tap(world, {centre.x, centre.y});
    }
    engine::RectTransform& RectNamed(const std::string& name) {
        return engine::UIBuilder::Rect(*focuser->gameObject().Find(name));
    }
    bool FocusedOn(TutorialTypes type) { return focuser->IsActive() && focuser->_button.Get() == &ButtonOf(type); }
    bool HandPlays(const char* state) const {
        return focuser->_handAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    uitest::ScreenSize screen{1080, 1920};
    MenuCount menu;
    std::map<TutorialTypes, int> pressed;
    MainPageOrganizator* queue = nullptr;
    CaptainController* captain = nullptr;
    TutorialFocuser* focuser = nullptr;
};

TEST_F(TutorialsTest, ATutorialFocusesItsButtonAndOnlyThatButtonsPressEndsIt) {
    queue->SendTutorialRequest(TutorialTypes::Play);
    ASSERT_TRUE(focuser->IsActive());
    EXPECT_TRUE(FocusedOn(TutorialTypes::Play));
    EXPECT_TRUE(HandPlays("single_click"));
    // The cut-out lies over the button.
    engine::Vector3 button[4], hole[4];
    engine::UIBuilder::Rect(ButtonOf(TutorialTypes::Play).gameObject()).GetWorldCorners(button);
    RectNamed("Overlay/Hole").GetWorldCorners(hole);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(hole[i].x, button[i].x, 1e-3f);
        EXPECT_NEAR(hole[i].y, button[i].y, 1e-3f);
    }
    EXPECT_EQ(focuser->_infoTxt->text(), "Text 2501");
    // The narrator speaks along, without dimming.
    EXPECT_TRUE(captain->captainInUse);
    EXPECT_EQ(captain->activeQueue.localID, 889);
    EXPECT_FALSE(captain->activeQueue.useBackground);

    // The dark overlay takes every other tap.
    TapButton(TutorialTypes::Bomb);
    EXPECT_EQ(pressed[TutorialTypes::Bomb], 0);
    EXPECT_TRUE(focuser->IsActive());
    EXPECT_TRUE(queue->IsShowing());

    TapButton(TutorialTypes::Play);
    EXPECT_EQ(pressed[TutorialTypes::Play], 1);
    EXPECT_FALSE(focuser->IsActive());
    EXPECT_FALSE(queue->mainpageInUse);
    EXPECT_EQ(menu.shown, 1);
    EXPECT_FALSE(captain->captainInUse);  // the line ended with the press

    // Later presses reach only the button's own action.
    TapButton(TutorialTypes::Play);
    EXPECT_EQ(pressed[TutorialTypes::Play], 2);
    EXPECT_EQ(menu.shown, 1);
    EXPECT_EQ(ButtonOf(TutorialTypes::Play).onClick.ListenerCount(), 0u);
}

TEST_F(TutorialsTest, TheEndReachesTheQueueExactlyOnceAlsoWhenTheNextTutorialFollowsInThePress) {
    queue->SendTutorialRequest(TutorialTypes::Play);
    queue->SendTutorialRequest(TutorialTypes::Quests);
    ASSERT_TRUE(FocusedOn(TutorialTypes::Play));

    // The press ends the first and the queue focuses the second inside that very press: it stays up.
    TapButton(TutorialTypes::Play);
    world.Step();
    EXPECT_TRUE(FocusedOn(TutorialTypes::Quests));
    EXPECT_TRUE(queue->IsShowing());
    EXPECT_EQ(ButtonOf(TutorialTypes::Quests).onClick.ListenerCount(), 2u);
    EXPECT_EQ(captain->activeQueue.localID, 2510);
    // The narrator's box lies over the quests button; the hole lets the tap through to the button.
    ASSERT_FALSE(engine::EventSystem::RaycastScreenPoint({340, 1060}).empty());
    EXPECT_EQ(engine::EventSystem::RaycastScreenPoint({340, 1060}).front().gameObject->name, "QuestButton");
    EXPECT_EQ(engine::EventSystem::RaycastScreenPoint({600, 1060}).front().gameObject->name, "SpeechBox");

    // A second press of the first button, or a close after the press, reports nothing more.
    TapButton(TutorialTypes::Play);
    EXPECT_TRUE(FocusedOn(TutorialTypes::Quests));
    EXPECT_TRUE(queue->IsShowing());

    TapButton(TutorialTypes::Quests);
    EXPECT_FALSE(queue->mainpageInUse);
    EXPECT_EQ(menu.shown, 1);
    focuser->ForceClose();
    focuser->OnButtonClick();
    EXPECT_EQ(menu.shown, 1);
    EXPECT_FALSE(world.logs().Contains("is ignored"));
}

TEST_F(TutorialsTest, ForceCloseHidesTheOverlayAndLetsGoOfTheButtonWithoutAReport) {
    queue->SendTutorialRequest(TutorialTypes::Bomb);
    ASSERT_TRUE(FocusedOn(TutorialTypes::Bomb));
    focuser->ForceClose();
    EXPECT_FALSE(focuser->IsActive());
    EXPECT_FALSE(focuser->IsFocused());
    TapButton(TutorialTypes::Bomb);
    EXPECT_EQ(pressed[TutorialTypes::Bomb], 1);
    EXPECT_TRUE(queue->IsShowing());  // the transition's CloseAll returns the queue to idle
    EXPECT_EQ(ButtonOf(TutorialTypes::Bomb).onClick.ListenerCount(), 0u);
    focuser->ForceClose();  // nothing focused: nothing to do
    EXPECT_FALSE(focuser->IsActive());
}

TEST_F(TutorialsTest, ATutorialWithoutANarratorLineAndTheCrimeBoardsTwoLines) {
    queue->SendTutorialRequest(TutorialTypes::Island);
    ASSERT_TRUE(FocusedOn(TutorialTypes::Island));
    EXPECT_TRUE(HandPlays("double_click"));
    EXPECT_FALSE(captain->captainInUse);
    TapButton(TutorialTypes::Island);
    EXPECT_FALSE(queue->mainpageInUse);

    ASSERT_FALSE(DataModel::IsCaptainShowedCrimeboard().Value());
    queue->SendTutorialRequest(TutorialTypes::CrimeBoard);
    ASSERT_TRUE(FocusedOn(TutorialTypes::CrimeBoard));
    EXPECT_EQ(captain->activeQueue.localID, 25);
    ASSERT_EQ(captain->captainQueue.size(), 1u);
    const CaptainData& intro = captain->captainQueue.front();
    EXPECT_EQ(intro.localID, 882);
    EXPECT_EQ(intro.pose, CaptainPose::Thinking);
    EXPECT_TRUE(intro.useBackground);
    EXPECT_EQ(intro.posY, -460.0f);
    EXPECT_TRUE(DataModel::IsCaptainShowedCrimeboard().Value());

    // The press ends the board's line; its introduction follows, dimmed.
    TapButton(TutorialTypes::CrimeBoard);
    EXPECT_EQ(captain->activeQueue.localID, 882);
    EXPECT_TRUE(captain->captainInUse);
    EXPECT_TRUE(world.StepUntil([this] { return captain->bgPanel->activeInHierarchy(); }, 30));
}

TEST_F(TutorialsTest, ATutorialThatCannotBeShownEndsAtOnceAndTheQueueGoesOn) {
    EXPECT_TRUE(world.logs().Contains("RaceButton"));  // told when the table was wired
    engine::GameObject& bomb = ButtonOf(TutorialTypes::Bomb).gameObject();
    bomb.SetActive(false);

    queue->SendTutorialRequest(TutorialTypes::Race);  // no such button
    queue->SendTutorialRequest(TutorialTypes::Bomb);  // hidden: it could never be pressed
    queue->SendTutorialRequest(TutorialTypes::Swat);
    world.Step(3);
    EXPECT_TRUE(world.logs().Contains("\"Race\" has no button"));
    EXPECT_TRUE(world.logs().Contains("\"BombButton\" is not on screen"));
    EXPECT_TRUE(FocusedOn(TutorialTypes::Swat));
    EXPECT_EQ(ButtonOf(TutorialTypes::Bomb).onClick.ListenerCount(), 0u);
    EXPECT_EQ(captain->activeQueue.localID, 2512);  // only the line of the tutorial on screen
    EXPECT_TRUE(captain->captainQueue.empty());
    TapButton(TutorialTypes::Swat);
    EXPECT_FALSE(queue->mainpageInUse);
}

TEST_F(TutorialsTest, TheHandAndTheHintArePlacedAroundTheButton) {
    // Quests at (-200, 100), 200 x 100; the hint is 560 x 140: with padding 25, dx = 280 + 100 + 25
    // and dy = 70 + 50 + 25.
    struct Case {
        Info where;
        engine::Vector2 hint;
    };
    const std::vector<Case> cases{
        {Info::LeftCenter, {-605, 100}},  {Info::RightCenter, {205, 100}}, {Info::LeftTop, {-605, 245}},
        {Info::RightTop, {205, 245}},     {Info::CenterTop, {-200, 245}},  {Info::CenterBottom, {-200, -45}},
        {Info::LeftBottom, {-605, -45}},  {Info::RightBottom, {205, -45}},
    };
    engine::Button& quests = ButtonOf(TutorialTypes::Quests);
    engine::RectTransform& hint = RectNamed("Overlay/InfoText");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        ASSERT_TRUE(focuser->Focus(&quests, "Quests", 2503, c.where, 25.0f, TutorialFocuser::ClickType::Single, 30.0f,
                                   10.0f, -20.0f));
        EXPECT_NEAR(hint.anchoredPosition().x, c.hint.x, 1e-3f);
        EXPECT_NEAR(hint.anchoredPosition().y, c.hint.y, 1e-3f);
    }
    // Another value leaves the hint where it was.
    focuser->_infoPosition = static_cast<Info>(42);
    focuser->SetInfoPosition();
    EXPECT_NEAR(hint.anchoredPosition().x, 205.0f, 1e-3f);

    // The hand's pivot goes to the button, turned, and shifted by (60 + 10, -40 - 20).
    engine::RectTransform& hand = RectNamed("Overlay/HandPivot");
    EXPECT_NEAR(hand.anchoredPosition().x, -200.0f + 70.0f, 1e-3f);
    EXPECT_NEAR(hand.anchoredPosition().y, 100.0f - 60.0f, 1e-3f);
    EXPECT_NEAR(hand.localEulerAngles().z, 30.0f, 1e-3f);
    // Focusing again let go of the earlier focus: one pair of actions on the button.
    EXPECT_EQ(quests.onClick.ListenerCount(), 2u);
}

TEST_F(TutorialsTest, TheOverlayOutlivesItsSceneAndALaterOneDestroysItself) {
    world.LoadScene(kScene);
    world.Step();
    EXPECT_EQ(TutorialFocuser::Instance(), focuser);
    int overlays = 0;
    for (engine::Scene* scene : {engine::SceneManager::GetSceneByName(kScene),
                                 &world.runtime().Scenes().DontDestroyOnLoadScene()})
        for (engine::GameObject* root : scene->GetRootGameObjects()) overlays += root->name == "TutorialCanvas";
    EXPECT_EQ(overlays, 1);

    // The new scene's table shows through the overlay that stayed.
    queue = MainPageOrganizator::instance();
    queue->SendTutorialRequest(TutorialTypes::RoadMap);
    EXPECT_TRUE(FocusedOn(TutorialTypes::RoadMap));
    TapButton(TutorialTypes::RoadMap);
    EXPECT_FALSE(queue->mainpageInUse);
}

// The shipped main scene: every tutorial of the table either focuses the button it names or, when
// the page has no such button, ends at once; the queue never gets stuck.
class ShippedTutorialsTest : public services_test::ServicesTest {
protected:
    ShippedTutorialsTest() {
        // A returning player: the home layout is shown once the start-up has answered.
        DataModel::Language().SetValue(0);
        DataModel::CurrentLevel().SetValue(3);
        DataModel::CharacterSelectionEnded().SetValue(true);
        Localizator::InitializeLocalizator();
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.StepSeconds(1.0);
    }
    ~ShippedTutorialsTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
    }
    uitest::ScreenSize screen{1080, 1920};

    // The close buttons of the pages over the main page now on screen (the rank page, the quests,
    // the race, a mission list).
    std::vector<engine::Button*> OpenPageCloseButtons() const {
        std::vector<engine::Button*> out;
        engine::Scene* scene = engine::SceneManager::GetSceneByName(MainSceneNew::kSceneName);
        if (!scene) return out;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (engine::Button* button : root->GetComponentsInChildren<engine::Button>())
                if (button->gameObject().name == "CloseButton") out.push_back(button);
        return out;
    }
    void CloseOpenPages() {
        for (engine::Button* close : OpenPageCloseButtons()) close->Press();
        world.StepSeconds(0.5);
    }
};

TEST_F(ShippedTutorialsTest, EveryTutorialFocusesItsNamedButtonOrEndsAtOnce) {
    MainPageOrganizator* queue = MainPageOrganizator::instance();
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(MainPageManager::instance(), nullptr);
    MainPageManager::instance()->HomeButtonsActive = true;
    ASSERT_NE(CaptainController::instance(), nullptr);
    ASSERT_NE(LocalizatorDataManager::Instance(), nullptr);
    const auto& holders = LocalizatorDataManager::Instance()->relocalizeHolders;
    EXPECT_TRUE(std::any_of(holders.begin(), holders.end(), [](const engine::Ref<engine::GameObject>& holder) {
        return holder.Get() == &CaptainController::instance()->gameObject();
    })) << "the narrator's name follows a language change";
    TutorialFocuser* focuser = TutorialFocuser::Instance();
    ASSERT_NE(focuser, nullptr);
    ASSERT_NE(MainPageTutorials::instance(), nullptr);
    EXPECT_EQ(MainPageTutorials::instance()->tutorials.size(), 8u);
    for (int32_t type = 0; type < 8; ++type) {
        const auto kind = static_cast<TutorialTypes>(type);
        SCOPED_TRACE(MainSceneNew::TutorialButtonPath(kind));
        queue->SendTutorialRequest(kind);
        world.Step(2);
        if (focuser->IsActive()) {
            ASSERT_TRUE(focuser->_button);
            EXPECT_EQ(focuser->_button->gameObject().Path(), MainSceneNew::TutorialButtonPath(kind));
            focuser->_button->Press();
        }
        world.Step(2);
        // Play starts a level load whose cover never lifts in this world (it has no level scenes); the
        // next tutorials would wait under it, as they do while a load covers the page in play.
        for (engine::GameObject* root : engine::SceneManager::GetSceneByName(MainSceneNew::kSceneName)->GetRootGameObjects())
            if (engine::GameObject* cover = root->name == "TransitionCanvas" ? root->Find("Cover") : nullptr;
                cover && cover->activeSelf()) {
                cover->SetActive(false);
                world.Step(2);
            }
        EXPECT_FALSE(queue->mainpageInUse);
        EXPECT_FALSE(focuser->IsActive());
        // The page the focused button opened holds the next tutorial back until the player closes it.
        const std::vector<engine::Button*> closers = OpenPageCloseButtons();
        if (closers.empty()) continue;
        queue->SendTutorialRequest(TutorialTypes::CrimeBoard);
        world.Step(2);
        EXPECT_FALSE(focuser->IsActive()) << "no tutorial over the open page";
        for (engine::Button* close : closers) close->Press();
        world.StepSeconds(0.5);
        EXPECT_TRUE(OpenPageCloseButtons().empty());
        if (focuser->IsActive()) focuser->_button->Press();
        world.Step(2);
        EXPECT_FALSE(queue->mainpageInUse);
        EXPECT_FALSE(focuser->IsActive());
        CloseOpenPages();
    }
}

}  // namespace
