// LevelManager: chase, operation and tribune loads, leaving an operation by its close button, and
// the way back from a level that could not be started.
#include <utility>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/log/Expect.h"
#include "engine/objects/GameObject.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/result/FailPanelManager.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelManagerIndexing.h"
#include "flow/levels/LevelSceneLoader.h"
#include "flow/levels/LevelTime.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/levels/Transition.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/telemetry/FpsCounter.h"

using level_manager_detail::ElementAt;
using level_manager_detail::Wrap;
using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;
using Zelta::Utils::ZeltaLogger;

namespace {
constexpr const char* kBusEscapeScene = "bus_escape";
constexpr const char* kStadiumJamScene = "stadium_jam";
}  // namespace

// ---- chases ----------------------------------------------------------------------------------------

void LevelManager::SetCatchLevelData(int32_t index, bool isIncremental) {
    // Only notes the choice; LoadCatchLevel reads both values later, when it is called.
    catchIndex = index;
    incremaent = isIncremental;
}

void LevelManager::LoadCatchLevel() {
    // Index and flag go in as copies, so a later SetCatchLevelData cannot change a chase whose
    // routine is already running.
    StartCoroutine(LoadCatchLevelRoutine(engine::Ref<LevelManager>(this), catchIndex, incremaent));
}

// Waits across frames, so it is static and holds the manager by Ref, testing it after each wait.
// An incremental chase replaces the normal level; otherwise the normal level stays loaded beside
// it.
engine::Routine LevelManager::LoadCatchLevelRoutine(engine::Ref<LevelManager> self, int32_t index,
                                                    bool isIncremental) {
    self->SetTimeScaleTOOne();
    if (isIncremental) {
        // Only the scene goes: the main page stays hidden behind the chase.
        const std::string normalScene = ElementAt(self->levelNames, self->_currentLevelIndex, "levelNames", std::string());
        // Unloads by the name found through _currentLevelIndex, which chase and operation loads
        // leave alone and which therefore still points to the last normal level.
        if (LevelSceneLoader* loader = LevelSceneLoader::Instance())
            loader->UnloadLevel(normalScene, self->_currentILevel.Get(), nullptr);
    }
    co_await engine::NextFrame{};
    if (!self) co_return;
    self->_loadedLevelSceneName = ElementAt(self->catchLevelNames, index, "catchLevelNames", std::string());
    self->_loadedGameType = "catch";
    self->_loadedLevelID = ElementAt(self->catchLevelIds, index, "catchLevelIds", 0);
    // Set before the load, so that a failure, which clears the flag in RecoverFromFailedLevel, has
    // the last word.
    SetChaseInLevel(true);
    self->LoadLevelScene();
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (FpsCounter* fps = FpsCounter::Instance()) fps->StartFpsRecording();
}

void LevelManager::SetChaseInLevel(bool inLevel) {
    if (EndGameSelection* selection = EndGameSelection::instance()) selection->isInLevel = inLevel;
}

// ---- operations and the tribune ----------------------------------------------------------------------

void LevelManager::LoadOperationLevel(bool isShooting) {
    UnloadLevelStillOpen();
    // Reads the one-off pick and empties it in one step, so the following load chooses its own
    // scene again.
    std::string scene = std::exchange(_nextOperationScene, std::string());
    if (scene.empty())
        scene = isShooting ? PickStadiumMissionScene()
                           : ElementAt(operationLevelNames, 0, "operationLevelNames", std::string());
    _loadedGameType = isShooting ? "stadium" : "bus";
    _loadedLevelSceneName = scene;
    // Entry 1 of the operation scenes is the stadium operation's slot, whatever scene it names.
    const bool stadiumSlot = operationLevelNames.size() > 1 && scene == operationLevelNames[1];
    // The scene, not isShooting, selects the id: a stadium mission or the slot's scene takes entry
    // 1, bus_escape takes entry 0.
    if (IsStadiumMissionScene(scene) || stadiumSlot)
        _loadedLevelID = ElementAt(operationLevelIds, 1, "operationLevelIds", _loadedLevelID);
    else if (scene == kBusEscapeScene)
        _loadedLevelID = ElementAt(operationLevelIds, 0, "operationLevelIds", _loadedLevelID);
    FinishOperationLoad();
}

void LevelManager::LoadTribuneMissionLevel() {
    UnloadLevelStillOpen();
    _loadedLevelSceneName = tribuneMissionScene;
    _loadedGameType = "tribune";
    _loadedLevelID = tribuneMissionLevelId;
    FinishOperationLoad();
}

void LevelManager::FinishOperationLoad() {
    // Expects the scene name, kind and id to be set already. The close button takes the radio
    // panel's place, and the main page is hidden.
    LoadLevelScene();
    SetTimeScaleTOOne();
    if (engine::GameObject* radio = radioPanel.Get()) radio->SetActive(false);
    if (engine::GameObject* close = closeMiniEventButton.Get()) close->SetActive(true);
    CloseAfterEnter();
}

bool LevelManager::IsStadiumMissionScene(const std::string& sceneName) const {
    // This scene counts as a stadium mission even if the editor list leaves it out.
    if (sceneName == kStadiumJamScene) return true;
    for (const auto& name : stadiumMissionScenes)
        if (name == sceneName) return true;
    return false;
}

std::string LevelManager::PickStadiumMissionScene() const {
    // Without a mission list the stadium slot, entry 1 of the operation scenes, is played.
    if (stadiumMissionScenes.empty()) return ElementAt(operationLevelNames, 1, "operationLevelNames", std::string());
    const int32_t mission = ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().Value();
    // Missions start over at the end of the list: with 3 scenes, mission 4 gives 4 mod 3 = 1, the
    // second scene.
    return stadiumMissionScenes[static_cast<size_t>(Wrap(mission, stadiumMissionScenes.size()))];
}

void LevelManager::OnCloseOperationButtonClicked() {
    if (engine::GameObject* close = closeMiniEventButton.Get()) close->SetActive(false);
    GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this);
    // An open success panel is closed by force; only without one does this method itself ask for
    // the mission list to open again.
    if (game && game->IsSuccessPanelOn())
        game->CloseSuccessPanelForced();
    else
        AfterLevelEndMiniEventPanelOpenCheck();

    // The scene name, kind and id survive the unload and are still needed for the analytics event
    // at the end.
    UnloadLevel();
    ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU);
    SuccessPanelManager::IsOpen = false;
    FailPanelManager::IsOpen = false;
    if (MainPageManager* mainPage = MainPageManager::instance()) mainPage->EnableSceneButtons(true);
    // No transition brings the player back here: the page is shown again directly.
    ShowHomeTab();

    // The shooting operation's own kind, also for the scene of its slot that is no stadium mission.
    const bool stadium = IsStadiumMissionScene(_loadedLevelSceneName) || _loadedGameType == "stadium";
    // Shooter and bus operations count their missions separately, so the kind decides which
    // counter is reported.
    const int32_t mission = stadium ? ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().Value()
                                    : ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().Value();
    AmplitudeManager::SendOperationLevelEvent(false, mission, _loadedLevelSceneName, std::to_string(_loadedLevelID),
                                              stadium, "back_button", LevelTime::Seconds());
}

void LevelManager::ShowHomeTab() {
    if (HomeLayoutManager* tabs = HomeLayoutManager::instance()) tabs->ShowHomeTab();
    else ZeltaLogger::LogWarning("LevelManager: no tab bar; the main page is not shown again.", this);
}

// ---- the way back from a level that could not be started -----------------------------------------------

void LevelManager::RecoverFromFailedLevel() {
    // Left true, the flag would make IsLevelPlaying report a running level and make the next load
    // try to unload a scene that never started.
    if (LevelSceneLoader* loader = LevelSceneLoader::Instance()) loader->isLevelCurrentlyOpen = false;
    if (engine::GameObject* close = closeMiniEventButton.Get()) close->SetActive(false);
    if (engine::GameObject* radio = radioPanel.Get()) radio->SetActive(false);
    // The chase flag is raised before the load, so a failed chase has to lower it here.
    if (_loadedGameType == "catch") SetChaseInLevel(false);
    OpenAfterExit();
    ShowHomeTab();
    ZeltaLogger::LogWarning("Level '" + _loadedLevelSceneName + "' was not started; back to the main page.", this);
    // The menu is told to show once the cover is gone, after the exit's own hide message.
    if (Transition* transition = Transition::instance())
        transition->Uncover([] { ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU); });
    else
        ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU);
}

// Waits a frame so that the caller's remaining steps come first: FinishOperationLoad, for
// instance, still shows the close button and hides the main page after LoadLevelScene returns, and
// the recovery then undoes both.
engine::Routine LevelManager::RecoverNextFrame(engine::Ref<LevelManager> self) {
    co_await engine::NextFrame{};
    if (self) self->RecoverFromFailedLevel();
}
