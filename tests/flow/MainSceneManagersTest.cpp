// The shipped main scene after its start-up holds every manager the game reaches through its
// static instance exactly once, and that instance is the one the lookup answers. A manager that a
// builder stops placing is caught: the check is shown failing on the scene without the popup
// registry. docs/flow/scene-managers.md says how a manager gets into the scene and into this table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorDataManager.h"
#include "core/servertime/ServerTimeService.h"
#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/boosts/BoostManager.h"
#include "flow/narrator/CaptainController.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/GameSceneLoader.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelSceneLoader.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/MainPageTutorials.h"
#include "flow/popups/IPopup.h"
#include "flow/popups/PopupManager.h"
#include "flow/popups/PopupType.h"
#include "flow/ScenePaths.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/levels/Transition.h"
#include "flow/narrator/TutorialFocuser.h"
#include "flow/scenes/MainSceneNew.h"
#include "liveops/BombUIManager.h"
#include "liveops/DailyAttendanceController.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/RaceEventManager.h"
#include "liveops/ShooterUIManager.h"
#include "persistence/DataModel.h"
#include "progression/AvatarManager.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "progression/ItemUnlocker.h"
#include "progression/LeadManager.h"
#include "progression/LeadSetter.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "progression/QuestSystem.h"
#include "progression/RankManager.h"
#include "progression/RankUpManager.h"
#include "progression/RoadmapView.h"
#include "progression/WantedPosterSystem.h"
#include "liveops/AdLadderRewardSpriteRegistry.h"
#include "liveops/AdLadderService.h"
#include "liveops/AdLadderUIController.h"
#include "services/ServicesFixture.h"
#include "services/ZeltaSDKManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/notifications/LocalNotiManager.h"
#include "services/telemetry/FpsCounter.h"
#include "support/LiveInstances.h"

namespace {

using ZeltaSDK::DataModel;

// One line of the table. Pointers are held as untyped addresses so that managers of unrelated
// types fit in one vector, and both callables run only when Faults asks, so they see the scene as
// it is at that moment.
struct ManagerRow {
    const char* name;
    std::function<std::vector<const void*>()> instances;
    std::function<const void*()> reached;  // what the game's lookup answers
};

// Builds a row for one manager type. T has to be named at each call, because it cannot be deduced
// from a lambda through std::function.
template <class T>
ManagerRow Row(const char* name, std::function<T*()> lookup) {
    return {name,
            [] {
                std::vector<const void*> out;
                // The address is taken from a T pointer here and in the lookup below, so the same
                // object gives the same address on both sides even if T has several bases.
                for (const T* c : LiveInstances<T>()) out.push_back(c);
                return out;
            },
            [lookup] { return static_cast<const void*>(lookup()); }};
}

// Every manager the shipped code reaches through instance() / Instance() and that is built. An
// issue that places a manager adds its row.
std::vector<ManagerRow> Managers() {
    // The table is built anew on each call and holds no instances itself, so it can be made before
    // or after a scene is loaded. A row's type and its lookup must name the same class.
    return {
        Row<GameManager>("GameManager", [] { return GameManager::instance(); }),
        Row<LevelManager>("LevelManager", [] { return LevelManager::instance(); }),
        Row<LevelSceneLoader>("LevelSceneLoader", [] { return LevelSceneLoader::Instance(); }),
        Row<GameSceneLoader>("GameSceneLoader", [] { return GameSceneLoader::Instance(); }),
        Row<ZeltaSDKManager>("ZeltaSDKManager", [] { return ZeltaSDKManager::instance(); }),
        Row<AppsFlyerManager>("AppsFlyerManager", [] { return AppsFlyerManager::instance(); }),
        Row<LocalizatorDataManager>("LocalizatorDataManager", [] { return LocalizatorDataManager::Instance(); }),
        Row<MainPageOrganizator>("MainPageOrganizator", [] { return MainPageOrganizator::instance(); }),
        Row<PopupManager>("PopupManager", [] { return PopupManager::instance(); }),
        Row<MainPageManager>("MainPageManager", [] { return MainPageManager::instance(); }),
        Row<HomeLayoutManager>("HomeLayoutManager", [] { return HomeLayoutManager::instance(); }),
        Row<Transition>("Transition", [] { return Transition::instance(); }),
        Row<EndGameSelection>("EndGameSelection", [] { return EndGameSelection::instance(); }),
        Row<BoostManager>("BoostManager", [] { return BoostManager::instance(); }),
        Row<RankManager>("RankManager", [] { return RankManager::instance(); }),
        Row<InventoryDataManager>("InventoryDataManager", [] { return InventoryDataManager::instance(); }),
        Row<InventoryManager>("InventoryManager", [] { return InventoryManager::instance(); }),
        Row<RankUpManager>("RankUpManager", [] { return RankUpManager::instance(); }),
        Row<Zelta::Game::Component::Roadmap::RoadmapView>(
            "RoadmapView", [] { return Zelta::Game::Component::Roadmap::RoadmapView::instance(); }),
        Row<CaptainController>("CaptainController", [] { return CaptainController::instance(); }),
        Row<MainPageTutorials>("MainPageTutorials", [] { return MainPageTutorials::instance(); }),
        Row<TutorialFocuser>("TutorialFocuser", [] { return TutorialFocuser::Instance(); }),
        Row<Zelta::SDK::Notification::LocalNotiManager>(
            "LocalNotiManager", [] { return Zelta::SDK::Notification::LocalNotiManager::instance(); }),
        Row<ZeltaSDK::SoundManager>("SoundManager", [] { return ZeltaSDK::SoundManager::instance(); }),
        Row<InGameNotiManager>("InGameNotiManager", [] { return InGameNotiManager::instance(); }),
        Row<FpsCounter>("FpsCounter", [] { return FpsCounter::Instance(); }),
        Row<ZeltaSDK::QuestSystem>("QuestSystem", [] { return ZeltaSDK::QuestSystem::Instance(); }),
        Row<WantedPosterSystem>("WantedPosterSystem", [] { return WantedPosterSystem::Instance(); }),
        Row<ItemUnlocker>("ItemUnlocker", [] { return ItemUnlocker::Instance(); }),
        Row<AdLadderService>("AdLadderService", [] { return AdLadderService::Instance(); }),
        Row<AdLadderRewardSpriteRegistry>("AdLadderRewardSpriteRegistry", [] { return AdLadderRewardSpriteRegistry::Instance(); }),
        Row<AdLadderUIController>("AdLadderUIController", [] { return AdLadderUIController::Instance(); }),
        Row<BombUIManager>("BombUIManager", [] { return BombUIManager::instance(); }),
        Row<ShooterUIManager>("ShooterUIManager", [] { return ShooterUIManager::instance(); }),
        Row<TribuneUIManager>("TribuneUIManager", [] { return TribuneUIManager::instance(); }),
        Row<RaceEvent::RaceEventManager>("RaceEventManager", [] { return RaceEvent::RaceEventManager::instance(); }),
        Row<LeadManager>("LeadManager", [] {
            // The leaderboard's manager is reached through the game manager's field, not a static
            // instance. With no game manager the answer is null, which Faults reports as a
            // mismatch when a live LeadManager exists.
            GameManager* game = GameManager::instance();
            return game ? game->leadManager.Get() : nullptr;
        }),
        Row<LeadSetter>("LeadSetter", [] {
            // Two steps deep: game manager, then its LeadManager, then that one's setter. A gap at
            // either step yields null instead of a crash, so the remaining rows are still checked.
            GameManager* game = GameManager::instance();
            LeadManager* board = game ? game->leadManager.Get() : nullptr;
            return board ? board->leadSetter.Get() : nullptr;
        }),
        Row<AvatarManager>("AvatarManager", [] {
            // Checks the page's own reference, so an AvatarManager that exists in the scene but is
            // not wired to the page is reported.
            MainPageManager* page = MainPageManager::instance();
            return page ? page->avatarManager.Get() : nullptr;
        }),
        Row<DailyAttendanceController>("DailyAttendanceController", [] { return DailyAttendanceController::instance(); }),
        // A popup without a lookup: the popup runner's entry 14 names it.
        Row<LuckySpinnerController>("LuckySpinnerController", [] {
            // With no lookup to compare, the row answers the single live instance itself, so only
            // the count can fail here. The const_cast is there because Row expects a lookup that
            // returns a non-const pointer.
            auto live = LiveInstances<LuckySpinnerController>();
            return live.size() == 1 ? const_cast<LuckySpinnerController*>(live.front()) : nullptr;
        }),
        // No lookup reaches it, but the server clock syncs only when it is created with the scene.
        Row<Zelta::ServerTime::ServerTimeService>("ServerTimeService", [] {
            // Built like the spinner's row above: the answer is the live instance, and what the
            // row really tests is that exactly one exists.
            auto live = LiveInstances<Zelta::ServerTime::ServerTimeService>();
            return live.size() == 1 ? const_cast<Zelta::ServerTime::ServerTimeService*>(live.front()) : nullptr;
        }),
    };
}

// One line per row that does not hold exactly one live instance, or whose lookup answers another.
std::vector<std::string> Faults() {
    // An empty result means that each row passed. The faults are gathered instead of stopping at
    // the first, so one run names every manager that is missing, doubled or wrongly reached.
    std::vector<std::string> faults;
    for (const ManagerRow& row : Managers()) {
        const auto live = row.instances();
        // The count is tested first because front() on an empty vector is undefined. A row with 0
        // or 2 instances gets one line with its count, and its lookup is not called.
        if (live.size() != 1) {
            faults.push_back(std::string(row.name) + ": " + std::to_string(live.size()) + " live instances");
            continue;
        }
        // A lookup that answers null also lands here, since the one live instance has a real
        // address.
        if (row.reached() != live.front()) faults.push_back(std::string(row.name) + ": the lookup answers another");
    }
    return faults;
}

// Loads the full main scene for each test. The constructor stores the player's progress and
// registers the scene, so both are in place before StartUp loads it by name.
class MainSceneManagersTest : public services_test::ServicesTest {
protected:
    MainSceneManagersTest() {
        Localizator::InitializeLocalizator();
        // A returning player, so the start-up ends on the main page.
        DataModel::CharacterSelectionEnded().SetValue(true);
        DataModel::CurrentLevel().SetValue(3);
        MainSceneNew::Register();
    }
    // The scenes are unloaded while the world still exists, since the base class that holds it is
    // destroyed after this body. The extra scene name is then dropped, because the registry is
    // static and would carry it into later tests.
    ~MainSceneManagersTest() override {
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(kWithoutPopups);
        ForgetProcessState();
    }

    // Loads the scene and lets the start-up run to the first screen.
    void StartUp(const std::string& sceneName) {
        // Loading alone does not finish the start-up, so the world is stepped for three seconds
        // before a test looks at the scene.
        world.LoadScene(sceneName);
        world.StepSeconds(3.0);
    }

    // Shared by the test that registers this scene and the destructor that removes it, so the two
    // cannot drift apart.
    static constexpr const char* kWithoutPopups = "MainSceneNew_WithoutPopupManager";
};

TEST_F(MainSceneManagersTest, TheShippedSceneHoldsEachManagerOnceAndItsLookupFindsIt) {
    StartUp(MainSceneNew::kSceneName);
    // An assertion, not an expectation, because the next check dereferences the instance.
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_TRUE(GameManager::instance()->homeLayout && GameManager::instance()->homeLayout->activeSelf())
        << "the start-up reached the main page";
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print each
    // fault line.
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(MainSceneManagersTest, ASceneThatLosesAManagerIsCaught) {
    // The builder is copied out of the registry and captured by value, so the new entry does not
    // depend on this test's locals or on the original entry staying in place. The dereference
    // relies on the constructor having registered the shipped scene.
    const engine::SceneBuilder shipped = *engine::SceneRegistry::Find(MainSceneNew::kSceneName);
    engine::SceneRegistry::Register(kWithoutPopups, [shipped](engine::Scene& scene) {
        // The shipped builder runs in full first and the popup registry is taken out afterwards,
        // so this scene differs from the real one by that component alone and follows later
        // changes to the builder.
        shipped(scene);
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (PopupManager* popups : root->GetComponentsInChildren<PopupManager>(true))
                engine::Object::DestroyImmediate(popups);
    });
    StartUp(kWithoutPopups);
    // Expects the exact list, so the test also fails if removing this one manager makes another
    // row report a fault. The popup row finds no live instance, adds its count line and skips the
    // lookup.
    EXPECT_EQ(Faults(), std::vector<std::string>{"PopupManager: 0 live instances"});
}

// The registry holds the boost offers that the after-level pass files: each, asked for through the
// queue, shows its own popup, and closing it frees the registry for the next.
TEST_F(MainSceneManagersTest, TheBoostOffersFiledThroughTheQueueShowTheirPopups) {
    StartUp(MainSceneNew::kSceneName);
    struct Case {
        PopupType type;
        const char* content;
    };
    // Both offers run in one scene, one after the other, so the second also shows that the first
    // left the queue free.
    for (const Case& c : {Case{PopupType::BoostCoin, "Canvas/BoostPopups/BoostCoinPopup/Content"},
                          Case{PopupType::BoostExp, "Canvas/BoostPopups/BoostExpPopup/Content"}}) {
        // Both cases share the lines below, so the path is added to failure messages to tell them
        // apart.
        SCOPED_TRACE(c.content);
        MainPageOrganizator::instance()->SendPopupRequest(c.type, true);
        // The request is not expected to show its popup within the same call, so the world is
        // stepped before the result is checked.
        world.StepSeconds(0.5);
        engine::GameObject* content = scene_paths::FindInScene(MainSceneNew::kSceneName, c.content);
        ASSERT_NE(content, nullptr);
        // Tests the whole chain of parents, since content that is active itself stays unseen under
        // a hidden popup root.
        EXPECT_TRUE(content->activeInHierarchy());
        EXPECT_TRUE(PopupManager::instance()->isPopupRunning);
        // Goes up from the content to the popup that owns it and closes it through the common
        // interface, so the loop needs no knowledge of either concrete popup class.
        content->GetComponentInParent<IPopup>()->OnCloseButtonEvent();
        world.StepSeconds(0.5);
        // This has to hold before the next pass, otherwise the running flag seen there could still
        // belong to this popup.
        EXPECT_FALSE(PopupManager::instance()->isPopupRunning);
    }
}

}  // namespace
