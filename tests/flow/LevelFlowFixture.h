#pragma once
// A booted game flow for tests: fresh process state (as the services tests have it, with the local
// analytics client initialised and the save in a file), a small main scene built in code (level
// manager and loaders, the transition on the shipped covering animation, the radio panel, the
// operation close button, main-page objects, the game manager with its result panels, the chase
// choice, the home layout check) and probe levels: test-only level scenes whose root component
// implements ILevel, records what the flow does to it and reports a result on command. The probe is
// registered under the fixture's level names only; shipped data never names it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/LevelEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/result/FailPanelManager.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/GameSceneLoader.h"
#include "flow/mainmenu/HomeLayoutCheck.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelSceneLoader.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/levels/Transition.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AmplitudeManager.h"
#include "support/ProcessReset.h"

namespace level_flow_test {

using Trace = std::vector<std::string>;

// The root component of a probe level scene.
class ProbeLevel : public engine::Behaviour, public ILevel {
public:
    std::string sceneName;
    std::shared_ptr<Trace> trace;  // shared with the fixture; entries "awake", "init", "close"
    int awakeCount = 0;
    int initCount = 0;
    int closeCount = 0;
    // Runs inside OnLevelInit / OnLevelClose, after the count.
    std::function<void()> onInit;
    std::function<void()> onClose;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void Awake() override {
        ++awakeCount;
        Record("awake");
    }
    void OnLevelInit() override {
        ++initCount;
        Record("init");
        if (onInit) onInit();
    }
    void OnLevelRefresh() override {}
    void OnLevelClose() override {
        ++closeCount;
        Record("close");
        if (onClose) onClose();
    }
    engine::Camera* GetLevelCamera() override { return nullptr; }

    // The level's result, as a mini-game reports it.
    void ReportSuccess(float successPercentage, float showDelay) {
        if (auto* game = GameManager::instance()) game->ShowSuccessPanel(successPercentage, showDelay);
    }
    void ReportFail(float showDelay, bool isMainLevel, std::function<void(bool)> onDialogResult = nullptr) {
        if (auto* game = GameManager::instance()) game->ShowFailPanel(showDelay, isMainLevel, std::move(onDialogResult));
    }
    void ReportOperationSuccess(bool isShooting, float successPercentage, float showDelay) {
        if (auto* game = GameManager::instance()) game->ShowOperationSuccessPanel(isShooting, successPercentage, showDelay);
    }
    void ReportOperationFail(bool isShooting, float showDelay, std::function<void(bool)> onDialogResult = nullptr) {
        if (auto* game = GameManager::instance())
            game->ShowOperationFailPanel(isShooting, showDelay, std::move(onDialogResult));
    }

private:
    void Record(const std::string& what) {
        if (trace) trace->push_back(what + " " + sceneName);
    }
};

// Bus traffic of the level flow, with the covering animation's state at each message.
class BusTrace {
public:
    std::shared_ptr<Trace> trace;
    std::function<std::string()> coverState;

    void OnHide() { Add("hide"); }
    void OnShow() { Add("show"); }
    void OnLevelLoaded() { Add("level_loaded"); }

private:
    void Add(const std::string& what) { trace->push_back(what + "@" + coverState()); }
};

class LevelFlowTest : public services_test::ServicesTest {
protected:
    static constexpr const char* kMainScene = "LevelFlowMain";
    static constexpr int kLevelTypes = 14;

    static std::string LevelName(int type) { return "ProbeLevel_" + std::string(type < 10 ? "0" : "") + std::to_string(type); }
    static std::string ChaseName(int index) { return "ProbeChase_" + std::to_string(index); }

    explicit LevelFlowTest(engine::testing::World::Options options = {}) : ServicesTest(options) {
        // The save lives in a file, so tests can read what a later run would find.
        engine::PlayerPrefs::Open(world.dataDir());
        ForgetPersistedState();
        AmplitudeManager::InitSDK("k", "");

        trace = std::make_shared<Trace>();
        bus.trace = trace;
        bus.coverState = [this] { return CoverState(); };
        using Zelta::Events::ZeltaBus;
        ZeltaBus::Subscribe(Zelta::Events::MenuEvents::HIDE_MAINMENU, &bus, &BusTrace::OnHide);
        ZeltaBus::Subscribe(Zelta::Events::MenuEvents::SHOW_MAINMENU, &bus, &BusTrace::OnShow);
        ZeltaBus::Subscribe(Zelta::Events::LevelEvents::ON_LEVEL_LOADED, &bus, &BusTrace::OnLevelLoaded);

        for (int type = 0; type < kLevelTypes; ++type) RegisterProbe(LevelName(type));
        for (int index = 0; index < 3; ++index) RegisterProbe(ChaseName(index));
        for (const char* name : {"bus_escape", "stadium_jam", "TribuneCleanup"}) RegisterProbe(name);
        RegisterScene(kMainScene, [this](engine::Scene& scene) { BuildMainScene(scene); });
        world.LoadScene(kMainScene);
        world.Step();  // the Start callbacks
        trace->clear();
    }

    ~LevelFlowTest() override {
        // Scenes go first, while everything their callbacks might reach still exists.
        world.runtime().Scenes().UnloadEverything();
        using Zelta::Events::ZeltaBus;
        ZeltaBus::Unsubscribe(Zelta::Events::MenuEvents::HIDE_MAINMENU, &bus, &BusTrace::OnHide);
        ZeltaBus::Unsubscribe(Zelta::Events::MenuEvents::SHOW_MAINMENU, &bus, &BusTrace::OnShow);
        ZeltaBus::Unsubscribe(Zelta::Events::LevelEvents::ON_LEVEL_LOADED, &bus, &BusTrace::OnLevelLoaded);
        for (auto& [name, previous] : replacedScenes) {
            if (previous)
                engine::SceneRegistry::Register(name, *previous);
            else
                engine::SceneRegistry::Unregister(name);
        }
    }

    // ---- scenes --------------------------------------------------------------------------------------

    // Registers a scene for this test; the previous builder of that name is restored afterwards.
    void RegisterScene(const std::string& name, engine::SceneBuilder builder) {
        if (!replacedScenes.count(name)) {
            const engine::SceneBuilder* previous = engine::SceneRegistry::Find(name);
            replacedScenes[name] = previous ? std::optional<engine::SceneBuilder>(*previous) : std::nullopt;
        }
        engine::SceneRegistry::Register(name, std::move(builder));
    }

    // A probe level scene of that name: one root object named after the scene, holding the probe.
    void RegisterProbe(const std::string& name) {
        std::shared_ptr<Trace> shared = trace;
        RegisterScene(name, [name, shared](engine::Scene& scene) {
            auto& probe = scene.CreateGameObject(name).AddComponent<ProbeLevel>();
            probe.sceneName = name;
            probe.trace = shared;
        });
    }

    // ---- reading the game ---------------------------------------------------------------------------

    // The probe of a loaded scene, or null.
    static ProbeLevel* Probe(const std::string& sceneName) {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
        if (!scene || scene->rootCount() == 0) return nullptr;
        return scene->GetRootGameObjects().front()->GetComponent<ProbeLevel>();
    }
    // The probe of the level the level manager loaded last, or null.
    ProbeLevel* LoadedProbe() const { return Probe(levels->_loadedLevelSceneName); }
    static bool IsLoaded(const std::string& sceneName) { return engine::SceneManager::GetSceneByName(sceneName) != nullptr; }

    // "off" while the cover is hidden, else the animator's state, with ":end" once its clip has played.
    std::string CoverState() const {
        if (!transition || !transition->animObj || !transition->animObj->activeSelf()) return "off";
        if (!transition->animator) return "on";
        const auto info = transition->animator->GetCurrentAnimatorStateInfo(0);
        std::string state = "?";
        for (const char* name : {"Idle", "Enter", "Center", "Exit"})
            if (info.IsName(name)) state = name;
        if ((state == "Enter" || state == "Exit") && info.normalizedTime >= 1.0f) state += ":end";
        return state;
    }

    // Steps until the cover is hidden again; false if it stayed.
    bool StepUntilUncovered(int maxFrames = 600) {
        return world.StepUntil([this] { return !transition->IsCovering(); }, maxFrames);
    }
    // A transition of the given kind, stepped until the screen is uncovered.
    bool ShowAndWait(Transition::LoadType type, std::function<void()> callback = nullptr) {
        transition->Show(type, std::move(callback));
        return StepUntilUncovered();
    }

    // The analytics events of one name since the fixture started.
    std::vector<sdk::analytics::LocalAnalyticsClient::Event> EventsNamed(const std::string& name) const {
        std::vector<sdk::analytics::LocalAnalyticsClient::Event> out;
        for (const auto& e : analytics->Events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    // Drops the run's persisted state and opens the save again, as the next run would find it; read
    // DataModel afterwards. The scenes keep running.
    void ReopenStore() {
        ForgetPersistedState();
        engine::PlayerPrefs::Open(world.dataDir());
    }

    // ---- the main scene -----------------------------------------------------------------------------

    engine::Ref<LevelManager> levels;
    engine::Ref<LevelSceneLoader> loader;
    engine::Ref<GameSceneLoader> popups;
    engine::Ref<Transition> transition;
    engine::Ref<GameManager> game;
    engine::Ref<EndGameSelection> chase;
    engine::Ref<HomeLayoutCheck> homeCheck;
    engine::Ref<engine::GameObject> homeLayout, bottomBar, radioPanel, charSelect;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> successPanel, failPanel;
    int unloadEventCount = 0;  // the transition's onUnload

    std::shared_ptr<Trace> trace;
    BusTrace bus;

private:
    static void ForgetPersistedState() {
        zelta::testsupport::ForgetSavedState();
    }

    void BuildMainScene(engine::Scene& scene) {
        using engine::GameObject;
        GameObject& managers = scene.CreateGameObject("Managers");
        auto& lm = managers.AddComponent<LevelManager>();
        loader = managers.AddComponent<LevelSceneLoader>();
        popups = managers.AddComponent<GameSceneLoader>();
        auto& gm = managers.AddComponent<GameManager>();
        levels = lm;
        game = gm;
        for (int type = 0; type < kLevelTypes; ++type) {
            lm.levelNames.push_back(LevelName(type));
            lm.levelIds.push_back(100 + type);
        }
        lm.catchLevelNames = {ChaseName(0), ChaseName(1), ChaseName(2)};
        lm.catchLevelIds = {200, 201, 202};
        lm.operationLevelNames = {"bus_escape", "stadium_jam"};
        lm.operationLevelIds = {3000, 4000};

        GameObject& home = scene.CreateGameObject("HomeLayout");
        GameObject& bar = scene.CreateGameObject("BottomBar");
        homeLayout = home;
        bottomBar = bar;
        lm.mainPageObjs = {home, bar, nullptr};  // an empty slot is skipped
        homeCheck = managers.AddComponent<HomeLayoutCheck>();
        homeCheck->homeLayout = home;

        GameObject& radio = scene.CreateGameObject("RadioPanel");
        radio.SetActive(false);
        radioPanel = radio;
        lm.radioPanel = radio;

        GameObject& close = scene.CreateGameObject("CloseMiniEventButton");
        auto& button = close.AddComponent<engine::Button>();
        engine::Ref<LevelManager> lmRef(lm);
        button.onClick.AddPersistentListener([lmRef] {
            if (lmRef) lmRef->OnCloseOperationButtonClicked();
        });
        close.SetActive(false);
        closeButton = button;
        lm.closeMiniEventButton = close;

        GameObject& success = scene.CreateGameObject("SuccessPanel");
        gm.successPanel = success.AddComponent<SuccessPanelManager>();
        success.SetActive(false);
        successPanel = success;
        GameObject& fail = scene.CreateGameObject("FailPanel");
        gm.failPanel = fail.AddComponent<FailPanelManager>();
        GameObject& replay = fail.CreateChild("ReplayButton");
        replay.SetActive(false);
        gm.replayButton = replay;
        fail.SetActive(false);
        failPanel = fail;

        GameObject& selection = scene.CreateGameObject("EndGameSelection");
        auto& endGame = selection.AddComponent<EndGameSelection>();
        GameObject& selectionPanel = selection.CreateChild("Panel");
        selectionPanel.SetActive(false);
        endGame.panel = selectionPanel;
        chase = endGame;
        gm.endGameSelection = endGame;

        GameObject& character = scene.CreateGameObject("CharacterSelection");
        charSelect = character;

        GameObject& cover = scene.CreateGameObject("Transition");
        auto& t = cover.AddComponent<Transition>();
        GameObject& anim = cover.CreateChild("Cover");
        auto& animator = anim.AddComponent<engine::Animator>();
        auto controller =
            engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / "Transition.json").string());
        EXPECT_TRUE(controller) << "the shipped covering animation does not load";
        if (controller) animator.SetRuntimeAnimatorController(controller);
        anim.SetActive(false);
        t.animator = animator;
        t.animObj = anim;
        t.levelManager = lm;
        t.charSelect = character;
        t.onUnload.AddPersistentListener([this] { ++unloadEventCount; });
        transition = t;
    }

    std::map<std::string, std::optional<engine::SceneBuilder>> replacedScenes;
};

}  // namespace level_flow_test
