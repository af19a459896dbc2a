// The main menu's tab bar on the shipped bar content: the marker, the show and hide actions with
// their bus traffic and game context, the island scene, the first show, and the bar's buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/haptics/Haptics.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/GameSceneLoader.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/LayoutButtonItem.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/ScenePaths.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "flow/scenes/TabBarContent.h"
#include "liveops/IslandScene.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"
#include "services/ZeltaSDKManager.h"
#include "services/analytics/AmplitudeManager.h"
#include "support/ProcessReset.h"

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;
using ZeltaSDK::DataModel;
using Trace = std::vector<std::string>;

// Needs the scene to be present and fully loaded, so it is false during a load as well as after an
// unload. It takes no arguments and can be handed straight to StepUntil.
bool IslandLoaded() {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(IslandScene::kSceneName);
    return scene && scene->isLoaded();
}

// Reads the file anew at each call, so no two animators share a controller object.
std::shared_ptr<engine::AnimatorController> ButtonController() {
    return engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / "TabButton.json").string());
}

// A scene with the level manager, the popup scene loader and the shipped tab bar around a bare main
// page; the home layout stays hidden until Boot shows it, as the start-up does.
class TabBarTest : public services_test::ServicesTest {
protected:
    static constexpr const char* kScene = "TabBarTest";

    TabBarTest() : screen(1080, 1920), haptics(std::make_shared<engine::RecordingHapticSink>()) {
        // The recording sink replaces the device's haptics. Clicks counts its light impacts, which
        // is how the tests hear a tab click.
        engine::Haptics::SetSink(haptics);
        AmplitudeManager::InitSDK("k", "");
        Localizator::InitializeLocalizator();
        // Tab 3 loads this scene by name, so it must be registered before that tab is tapped.
        IslandScene::Register();
        // The three handlers write to one trace, so a test can check the order of different
        // messages as well as their number.
        ZeltaBus::Subscribe(MenuEvents::SHOW_MAINMENU, this, &TabBarTest::OnShowMenu);
        ZeltaBus::Subscribe(MenuEvents::HIDE_MAINMENU, this, &TabBarTest::OnHideMenu);
        ZeltaBus::Subscribe(MenuEvents::SETUP_ROADMAP, this, &TabBarTest::OnSetupRoadmap);
    }
    ~TabBarTest() override {
        // The scenes go first, while the handlers and the island's registration are still in
        // place. The handlers must then be removed, because they point at this fixture.
        world.runtime().Scenes().UnloadEverything();
        ZeltaBus::Unsubscribe(MenuEvents::SHOW_MAINMENU, this, &TabBarTest::OnShowMenu);
        ZeltaBus::Unsubscribe(MenuEvents::HIDE_MAINMENU, this, &TabBarTest::OnHideMenu);
        ZeltaBus::Unsubscribe(MenuEvents::SETUP_ROADMAP, this, &TabBarTest::OnSetupRoadmap);
        engine::SceneRegistry::Unregister(kScene);
        engine::SceneRegistry::Unregister(IslandScene::kSceneName);
        engine::Haptics::SetSink(nullptr);
        ForgetProcessState();
    }

    // Loads the scene; `beforeShow` runs while the home layout is still hidden. Then shows it and
    // steps the frame in which the bar initialises.
    void Boot(const std::function<void()>& beforeShow = nullptr) {
        world.LoadScene(kScene, [this](engine::Scene& scene) { Build(scene); });
        // The bar's items exist now but have not been shown, which is the only moment to add
        // listeners or change pages ahead of the first show.
        if (beforeShow) beforeShow();
        home->SetActive(true);
        world.Step();
    }

    // Builds the objects in the scene being loaded. The names Canvas and HomeLayout are part of
    // the paths that ButtonPath and Find use, so they cannot be changed alone.
    void Build(engine::Scene& scene) {
        scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        GameObject& managers = scene.CreateGameObject("Managers");
        levels = managers.AddComponent<LevelManager>();
        managers.AddComponent<GameSceneLoader>();
        // Read during the load, so a test has to set withSdk before it calls Boot.
        if (withSdk) sdk = scene.CreateGameObject("Services").AddComponent<ZeltaSDKManager>();
        engine::Canvas& canvas = UIBuilder::CreateCanvas("Canvas", 0, &scene);
        GameObject& homeObject = UIBuilder::CreateStretched(canvas.gameObject(), "HomeLayout");
        auto& page = UIBuilder::CreateStretched(homeObject, "MainPage").AddComponent<MainPageManager>();
        tabs = MainSceneNew::BuildTabBar(scene, managers, homeObject, page);
        home = homeObject;
    }

    GameObject* Find(const std::string& path) const { return scene_paths::FindInScene(kScene, path); }
    static std::string ButtonPath(int tab) { return "Canvas/HomeLayout/BottomBar/TabButton" + std::to_string(tab); }
    // A finger on the tab's button.
    void Tap(int tab) { scene_paths::TapAt(world, Find(ButtonPath(tab)), ButtonPath(tab)); }
    size_t Clicks() const { return haptics->Count(engine::HapticPattern::LightImpact); }
    // Returns every page that is active and not just one index, so a bar that shows two pages, or
    // none, fails the comparison.
    std::vector<int> PagesShown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < tabs->bottomItems.size(); ++i)
            if (tabs->bottomItems[i].page->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    void OnShowMenu() { trace.push_back("show"); }
    void OnHideMenu() { trace.push_back("hide"); }
    void OnSetupRoadmap() { trace.push_back("roadmap"); }

    // The width of 1080 is the base of the marker positions worked out in the first test.
    uitest::ScreenSize screen;
    std::shared_ptr<engine::RecordingHapticSink> haptics;
    bool withSdk = false;
    engine::Ref<ZeltaSDKManager> sdk;
    // Filled by Build at each Boot, so after a second Boot they refer to the new scene's objects.
    engine::Ref<LevelManager> levels;
    engine::Ref<HomeLayoutManager> tabs;
    engine::Ref<GameObject> home;
    Trace trace;
};

TEST_F(TabBarTest, TheMarkerSitsUnderTheSelectedTabOfAFiveTabBar) {
    Boot();
    // a = 1080 / (5 x 415 + 185) = 1080 / 2260.
    EXPECT_FLOAT_EQ(tabs->_lastWidth, 1080.0f);
    // The selected tab counts 415 + 185 = 600 units and each other tab 415. With a = 0.47788 that
    // makes 600 x a = 286.73 and 415 x a = 198.32, and 286.73 + 4 x 198.32 fills the width of
    // 1080.
    EXPECT_NEAR(tabs->_selectorWidth, 286.73f, 0.01f);
    EXPECT_NEAR(tabs->_unSelectorWidth, 198.32f, 0.01f);
    engine::RectTransform& marker = *tabs->bottomSelecter;
    EXPECT_NEAR(marker.sizeDelta().x, 286.73f, 0.01f);
    EXPECT_NEAR(marker.anchoredPosition().x, 0.0f, 0.01f);

    struct Case {
        int tab;
        float x;
    };
    // The marker's x is (tab - 2) x 198.32, measured from the middle of the bar. Tab 0 gives
    // -396.64, and half the marker's width further left, at about -540, lies the edge of the
    // screen. The order mixes long and short jumps and ends at home.
    for (const Case c : {Case{0, -396.64f}, Case{4, 396.64f}, Case{1, -198.32f}, Case{3, 198.32f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(c.tab);
        // Taken before the tap, because the marker may move sideways only.
        const float y = marker.anchoredPosition().y;
        Tap(c.tab);
        EXPECT_EQ(tabs->SelectedButtonIndex(), c.tab);
        EXPECT_NEAR(marker.anchoredPosition().x, c.x, 0.01f);
        EXPECT_FLOAT_EQ(marker.anchoredPosition().y, y);
        EXPECT_EQ(PagesShown(), std::vector<int>{c.tab});
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Find(ButtonPath(i) + "/SelectedBack")->activeSelf(), i == c.tab) << "button " << i;
    }
    world.StepSeconds(2.5);  // let the island scene of tab 3 go
}

TEST_F(TabBarTest, OnlyARealChangeOfTabClicksAndTheFirstSelectionIsSilent) {
    Boot();
    EXPECT_EQ(tabs->SelectedButtonIndex(), HomeLayoutManager::kHomeTab);
    EXPECT_TRUE(tabs->started);
    EXPECT_EQ(Clicks(), 0u) << "the selection made at start-up";

    // Boot has already sent messages, so the trace is emptied to leave only what the taps cause.
    trace.clear();
    // Tab 2 is the home tab, already selected, so this tap must bring neither a click nor a
    // message.
    Tap(2);
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_TRUE(trace.empty());

    Tap(1);
    EXPECT_EQ(Clicks(), 1u);
    // A second tap on the same tab leaves the count at 1.
    Tap(1);
    EXPECT_EQ(Clicks(), 1u);
}

TEST_F(TabBarTest, ATabChangeHidesTheOldTabBeforeShowingTheNewOne) {
    Boot();
    // The station belongs to tab 1 and the soccer field to the home tab, so each is expected only
    // while its own tab is selected.
    GameObject& station = *tabs->station;
    GameObject& field = *tabs->soccerFieldRef;
    struct Case {
        int tab;
        Trace bus;  // the old tab's action, then the new one's
        int gameContext;
        bool stationShown;
        bool fieldShown;
    };
    // The cases run on from each other: home, 1, 0, home, 4. Leaving home sends show and entering
    // tab 1 sends hide, hence show, hide for the first. Leaving tab 1 sends hide and tab 0 sends
    // its own, hence two hides. Changing the order of the rows would change the expected traces.
    // The game context is 0 on the home tab and 2 on the others.
    const Case cases[] = {
        {1, {"show", "hide"}, 2, true, false},
        {0, {"hide", "hide"}, 2, false, false},
        {2, {"hide", "show"}, 0, false, true},
        {4, {"show", "hide"}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        trace.clear();
        Tap(c.tab);
        EXPECT_EQ(trace, c.bus);
        EXPECT_EQ(levels->game_context, c.gameContext);
        EXPECT_EQ(station.activeSelf(), c.stationShown);
        EXPECT_EQ(field.activeSelf(), c.fieldShown);
        EXPECT_EQ(PagesShown(), std::vector<int>{c.tab});
    }
}

TEST_F(TabBarTest, ReLocalizeRebuildsTheLabelsAndReturnsToTheHomeTab) {
    Boot();
    Tap(1);
    auto& label = *Find(ButtonPath(0) + "/Name")->GetComponent<engine::UIText>();
    // A text that no localisation would give, so SHOP afterwards proves the label was written
    // again.
    label.SetText("stale");
    trace.clear();

    tabs->ReLocalize();
    EXPECT_EQ(label.text(), "SHOP");
    EXPECT_EQ(tabs->SelectedButtonIndex(), HomeLayoutManager::kHomeTab);
    EXPECT_EQ(PagesShown(), std::vector<int>{2});
    EXPECT_FALSE(tabs->station->activeSelf());
    // Only the home tab's show is sent. An ordinary tap from tab 1 to home would send the hide of
    // tab 1 first, yet the station must end hidden here too.
    EXPECT_EQ(trace, Trace{"show"});
    EXPECT_EQ(levels->game_context, 0);
}

TEST_F(TabBarTest, TheIslandSceneIsLoadedWhileItsTabIsShownAndUnloadedWhenLeft) {
    Boot();
    trace.clear();
    Tap(3);
    ASSERT_TRUE(world.StepUntil(IslandLoaded, 10));
    // One more frame after the load, in which the island sends its own hide, the last of the three
    // expected.
    world.Step();
    // Leaving home shows the menu's hide, the island tab hides it, and so does the loaded island.
    EXPECT_EQ(trace, (Trace{"show", "hide", "hide"}));

    Tap(4);
    EXPECT_TRUE(world.StepUntil([] { return !IslandLoaded(); }, 5));
    EXPECT_EQ(tabs->SelectedButtonIndex(), 4);
}

TEST_F(TabBarTest, AnIslandLoadThatEndsAfterTheSwitchIsRemovedWithinTwoSeconds) {
    Boot();
    // Both handlers are called directly, the page's first and then the button's, with no frame
    // between the two switches. The load started for tab 3 therefore cannot finish before home is
    // selected again.
    tabs->OnButtonFirePageClick(3);
    tabs->OnButtonClick(3);
    tabs->OnButtonFirePageClick(2);  // before the load has finished: nothing to unload yet
    tabs->OnButtonClick(2);
    // Drops the messages of the two switches, so anything recorded from here on comes from the
    // late island.
    trace.clear();
    ASSERT_TRUE(world.StepUntil(IslandLoaded, 10));
    world.Step();
    EXPECT_TRUE(trace.empty()) << "the late island must not hide the home tab's menu";
    const double loadedAt = engine::Time::timeAsDouble();
    // The 200 steps only stop a wait that would never end. The real limit is the time check below:
    // 2 seconds, with a tenth of a second to spare.
    ASSERT_TRUE(world.StepUntil([] { return !IslandLoaded(); }, 200));
    EXPECT_LE(engine::Time::timeAsDouble() - loadedAt, 2.0 + 0.1);
    EXPECT_EQ(PagesShown(), std::vector<int>{2});
}

TEST_F(TabBarTest, TheFirstShowSendsTheBootstrapStepAndRunsEveryPageActionInBarOrder) {
    // The step's duration is measured from the service manager's start time, so this test needs
    // that manager in the scene.
    withSdk = true;
    for (int32_t level : {0, 5}) {
        SCOPED_TRACE(level);
        DataModel::CurrentLevel().SetValue(level);
        const size_t eventsBefore = analytics->Events().size();
        trace.clear();
        // Declared outside the callback because the bar's items exist only once Boot has built the
        // scene, while the check comes after Boot returns.
        engine::Ref<engine::Animator> pageAnimator;
        Boot([&] {
            // Sets the start 7 seconds back, which gives the duration of 7.0 expected below.
            sdk->startTime = engine::DateTime::Now() - engine::TimeSpan::FromSeconds(7);
            for (int i = 0; i < 5; ++i)
                tabs->bottomItems[i].onPageShowing.AddListener([this, i] { trace.push_back("page" + std::to_string(i)); });
            auto& animator = tabs->bottomItems[2].page->gameObject().AddComponent<engine::Animator>();
            // Disabled by hand, so finding it enabled later shows that the first show switched it
            // on.
            animator.SetEnabled(false);
            tabs->bottomItems[2].animators.push_back(animator);
            pageAnimator = animator;
        });
        // The first show, then on the next frame the bar's selection of the home tab.
        EXPECT_EQ(trace, (Trace{"roadmap", "page0", "page1", "page2", "page3", "page4", "page2", "show"}));
        EXPECT_TRUE(pageAnimator->enabled());

        std::vector<float> durations;
        for (const auto& e : EventsSince(eventsBefore))
            if (e.name == "Bootstrap" && e.properties.Find("bootstrap_step_nb")->Int() == 4)
                durations.push_back(e.properties.Find("duration")->Float());
        // At level 0 the start-up itself reports the step.
        EXPECT_EQ(durations, level == 0 ? std::vector<float>{} : std::vector<float>{7.0f});

        // A later show of the layout is no first show.
        trace.clear();
        // Hiding and showing the same layout again must stay silent: no roadmap message, no page
        // actions and no new selection.
        home->SetActive(false);
        home->SetActive(true);
        world.Step();
        EXPECT_TRUE(trace.empty());
        // The second level needs a first show of its own, so the whole scene is removed and built
        // again.
        world.runtime().Scenes().UnloadEverything();
        zelta::testsupport::ForgetLevels();
    }
}

TEST_F(TabBarTest, TheLeaderboardKeyLockPanelAndCloseActOnTheBar) {
    Boot();
    // Sent over the bus and not by a tap, as other parts of the game would ask for the
    // leaderboard. The bar must answer with a full switch of tab and page.
    ZeltaBus::Publish(HomeLayoutManager::kGoToLeaderboard);
    EXPECT_EQ(tabs->SelectedButtonIndex(), HomeLayoutManager::kLeaderboardTab);
    EXPECT_EQ(PagesShown(), std::vector<int>{4});

    tabs->SetLockPanel(true);
    EXPECT_TRUE(tabs->lockPanel->activeSelf());
    tabs->SetLockPanel(false);
    EXPECT_FALSE(tabs->lockPanel->activeSelf());

    tabs->Close();
    EXPECT_FALSE(home->activeSelf());
    // A second close leaves the layout hidden, so closing is no toggle.
    tabs->Close();
    EXPECT_FALSE(home->activeSelf());
}

TEST_F(TabBarTest, AnIndexOutsideTheBarChangesNothing) {
    Boot();
    trace.clear();
    // -1 lies just below the bar, 5 is the first index past its five tabs, and 9 lies further out.
    // No button carries these indices, so both handlers are called directly.
    for (int32_t index : {-1, 5, 9}) {
        SCOPED_TRACE(index);
        tabs->OnButtonFirePageClick(index);
        tabs->OnButtonClick(index);
        EXPECT_EQ(tabs->SelectedButtonIndex(), HomeLayoutManager::kHomeTab);
        EXPECT_EQ(PagesShown(), std::vector<int>{2});
    }
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Clicks(), 0u);
}

// ---- one button ----------------------------------------------------------------------------------

class LayoutButtonItemTest : public ::testing::Test {
protected:
    // Builds one button by hand. The two children made before it put the button third under the
    // bar, and that position is where the index 2 expected by the tests comes from. Adding or
    // removing a sibling before it would change that index.
    LayoutButtonItemTest() {
        GameObject& bar = world.CreateObject("Bar");
        bar.CreateChild("Other0");
        bar.CreateChild("Other1");
        GameObject& go = bar.CreateChild("Button");
        auto& button = go.AddComponent<LayoutButtonItem>();
        button.animator = Animated(go);
        GameObject& back = go.CreateChild("Back");
        button.backImg = back.AddComponent<engine::Image>();
        button.backAnimator = Animated(back);
        GameObject& icon = go.CreateChild("Icon");
        button.iconImg = icon.AddComponent<engine::Image>();
        button.iconAnimator = Animated(icon);
        GameObject& name = go.CreateChild("Name");
        button.nameText = name.AddComponent<engine::UIText>();
        button.nameAnimator = Animated(name);
        button.selectedBack = go.CreateChild("SelectedBack");
        button.lockedPanel = go.CreateChild("Locked");
        button.lockSprite = "lock";
        button.backActiveSprite = "back_on";
        button.backPassiveSprite = "back_off";
        item = button;
        // Kept so that a test can hide the bar above the button.
        barObject = bar;
    }

    // Gives the object an animator with the shipped button controller, which holds the parameter
    // that Big reads.
    static engine::Animator& Animated(GameObject& go) {
        auto& animator = go.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(ButtonController());
        return animator;
    }
    static bool Big(const engine::Ref<engine::Animator>& animator) { return animator->GetBool(LayoutButtonItem::kIsBig); }

    engine::testing::World world;
    engine::Ref<LayoutButtonItem> item;
    engine::Ref<GameObject> barObject;
};

TEST_F(LayoutButtonItemTest, InitShowsTheLockedOrTheOpenLookAndBreaksTheLabel) {
    // Without its controller the animators would have no kIsBig to read, and the checks below
    // would fail for a reason hard to see.
    ASSERT_TRUE(ButtonController()) << "the shipped button animation does not load";
    struct Case {
        bool locked;
        const char* icon;
        const char* back;
    };
    // Both looks are set on the same button, locked first, so the open case also shows that the
    // lock's sprites and panel are taken away again.
    for (const Case c : {Case{true, "lock", "back_off"}, Case{false, "tab_icon", "back_on"}}) {
        SCOPED_TRACE(c.locked);
        // The label holds a backslash and the letter n as two characters, and Init has to turn
        // them into a real line break. The true before the message asks for the selected look, so
        // all four animators must be big and the selected back shown.
        item->Init(c.locked, "tab_icon", "POLICE\\nSTATION", 12, true, "Reach level 12");
        EXPECT_EQ(item->iconImg->sprite, c.icon);
        EXPECT_EQ(item->backImg->sprite, c.back);
        EXPECT_EQ(item->lockedPanel->activeSelf(), c.locked);
        EXPECT_EQ(item->nameText->text(), "POLICE\nSTATION");
        EXPECT_EQ(item->_index, 2);
        EXPECT_EQ(item->_unlockLevel, 12);
        EXPECT_EQ(item->_lockMessage, "Reach level 12");
        EXPECT_TRUE(Big(item->animator) && Big(item->iconAnimator) && Big(item->nameAnimator) && Big(item->backAnimator));
        EXPECT_TRUE(item->selectedBack->activeSelf());
    }
}

TEST_F(LayoutButtonItemTest, TheBackAnimatorGrowsOnlyWhileItPlaysUnderAShownBar) {
    struct Case {
        const char* name;
        bool backEnabled;
        bool barShown;
        bool backBig;
    };
    for (const Case c : {Case{"playing", true, true, true}, Case{"disabled", false, true, false},
                         Case{"bar hidden", true, false, false}}) {
        SCOPED_TRACE(c.name);
        // Shown again first, because the case before may have hidden it. With kIsBig put back to
        // false, a true at the end can only come from SelectButton.
        barObject->SetActive(true);
        item->backAnimator->SetBool(LayoutButtonItem::kIsBig, false);
        item->backAnimator->SetEnabled(c.backEnabled);
        barObject->SetActive(c.barShown);
        item->SelectButton(true);
        EXPECT_EQ(Big(item->backAnimator), c.backBig);
        // The button's own animator grows in every case. Only the back's animator depends on being
        // enabled and on the bar being shown.
        EXPECT_TRUE(Big(item->animator));
        EXPECT_TRUE(item->selectedBack->activeSelf());
        item->SelectButton(false);
        EXPECT_FALSE(Big(item->animator));
        EXPECT_FALSE(item->selectedBack->activeSelf());
    }
}

TEST_F(LayoutButtonItemTest, ATapReportsTheIndexOnlyWhenTheBarBoundTheEvent) {
    item->Init(false, "tab_icon", "HOME", 0, false, "");
    std::vector<int32_t> reported;
    item->onButtonClick.AddListener([&](int32_t index) { reported.push_back(index); });
    item->OnButtonClick();
    // A listener added at run time is not enough by itself: the tap reports nothing until a
    // persistent one exists.
    EXPECT_TRUE(reported.empty());
    item->onButtonClick.AddPersistentListener([&](int32_t index) { reported.push_back(100 + index); });
    item->OnButtonClick();
    // Both listeners run now, the persistent one first: 100 + 2 = 102, then the plain index 2 from
    // the listener added earlier.
    EXPECT_EQ(reported, (std::vector<int32_t>{102, 2}));
}

// ---- the shipped main scene ---------------------------------------------------------------------

class MainSceneTabBarTest : public services_test::ServicesTest {
protected:
    MainSceneTabBarTest() : screen(1080, 1920) {
        engine::PlayerPrefs::Open(world.dataDir());
        AmplitudeManager::InitSDK("k", "");
        Localizator::InitializeLocalizator();
        // Both scenes are registered, because tab 3 of the main scene loads the island scene
        // beside it.
        IslandScene::Register();
        MainSceneNew::Register();
    }
    ~MainSceneTabBarTest() override {
        // Gives work started by the last tap time to finish before the scenes are taken away.
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(IslandScene::kSceneName);
        ForgetProcessState();
    }
    GameObject* Find(const std::string& path) const { return scene_paths::FindInScene(MainSceneNew::kSceneName, path); }
    void Tap(int tab) {
        const std::string path = "Canvas/HomeLayout/BottomBar/TabButton" + std::to_string(tab);
        scene_paths::TapAt(world, Find(path), path);
    }

    uitest::ScreenSize screen;
};

TEST_F(MainSceneTabBarTest, AReturningPlayerSwitchesThePagesOfTheHomeLayoutByTheBar) {
    DataModel::CurrentLevel().SetValue(4);
    DataModel::CharacterSelectionEnded().SetValue(true);
    world.LoadScene(MainSceneNew::kSceneName);
    world.StepSeconds(3.0);  // the remote configuration arrives and the splash decides
    // The taps below need a visible layout, so the test stops here if the splash chose another
    // screen.
    ASSERT_TRUE(Find("Canvas/HomeLayout")->activeSelf());
    auto* tabs = HomeLayoutManager::instance();
    ASSERT_NE(tabs, nullptr);
    // The manager sits on the layout object itself, so hiding the layout hides the manager with
    // it.
    EXPECT_EQ(&tabs->gameObject(), Find("Canvas/HomeLayout"));
    EXPECT_EQ(tabs->SelectedButtonIndex(), HomeLayoutManager::kHomeTab);
    EXPECT_TRUE(Find("Canvas/HomeLayout/MainPage")->activeSelf());
    EXPECT_EQ(Find("Canvas/HomeLayout/BottomBar/TabButton2/Name")->GetComponent<engine::UIText>()->text(), "HOME");
    // The remote values for the main page reached it although the layout was hidden then.
    EXPECT_FALSE(MainPageManager::instance()->CrossPromoLink().empty());

    Tap(1);
    EXPECT_TRUE(Find("Canvas/HomeLayout/InventoryPage")->activeSelf());
    EXPECT_FALSE(Find("Canvas/HomeLayout/MainPage")->activeSelf());
    // The station is a root object of the scene and not part of the canvas, so the tab has to
    // switch it on separately from its page.
    EXPECT_TRUE(Find("PoliceStation")->activeSelf());
    // The island page's own title and loading line stand in only until the island's canvas is there,
    // at every visit.
    auto loadingShown = [&] {
        return Find("Canvas/HomeLayout/IslandPage/Title")->activeInHierarchy() ||
               Find("Canvas/HomeLayout/IslandPage/Line")->activeInHierarchy();
    };
    // The second visit matters: the first one hid the title and the loading line, and they must
    // come back for the next load.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Tap(3);
        // Checked right after the tap, while the island is still loading.
        EXPECT_TRUE(Find("Canvas/HomeLayout/IslandPage/Title")->activeInHierarchy());
        EXPECT_TRUE(Find("Canvas/HomeLayout/IslandPage/Line")->activeInHierarchy());
        EXPECT_TRUE(world.StepUntil(IslandLoaded, 10));
        world.Step();
        EXPECT_FALSE(loadingShown());
        Tap(2);
        EXPECT_TRUE(Find("Canvas/HomeLayout/MainPage")->activeSelf());
        // The island must be gone before the next visit. Otherwise IslandLoaded would be true at
        // once and the second wait would prove nothing.
        EXPECT_TRUE(world.StepUntil([] { return !IslandLoaded(); }, 10));
    }
    // Each visit ended on the home tab, whose game context is 0.
    EXPECT_EQ(LevelManager::instance()->game_context, 0);
}

}  // namespace
