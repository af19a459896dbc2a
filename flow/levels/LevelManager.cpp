/*
 * Runs a normal level from the choice of its scene to the return to the main page, and holds the
 * scene step that chases, operations and the tribune share. LoadLevel turns the player's level
 * number into a type through levelOrder, and the type into an index in levelNames. Callers put the
 * scene name and id in the _loaded fields, and LoadLevelScene passes the name to LevelSceneLoader.
 * Its callbacks lead to OnLevelSceneRoots and OnLevelSceneReady, or to RecoverFromFailedLevel. The
 * _loaded fields outlive UnloadLevel, so ReplayLevel can start the same scene again.
 */
#include "flow/levels/LevelManager.h"

#include <string_view>

#include "core/events/LevelEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/runtime/BubbleWrap.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/timers/DelayTask.h"
#include "engine/culture/NumberFormat.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/time/Time.h"
#include "flow/narrator/CaptainController.h"
#include "flow/levels/LevelManagerIndexing.h"
#include "flow/levels/LevelSceneLoader.h"
#include "flow/levels/Transition.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"
#include "progression/RoadmapView.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/telemetry/FpsCounter.h"

using level_manager_detail::ElementAt;
using level_manager_detail::Wrap;
using Zelta::Events::LevelEvents;
using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

namespace {

constexpr const char* kDefaultRankName = "Officer I";
constexpr float kFixedStep = 0.02f;

engine::Ref<LevelManager>& Registered() {
    static engine::Ref<LevelManager> instance;
    return instance;
}

// Decides what a replay shows: these kinds get the close button, normal levels and chases the
// radio panel.
bool IsOperationType(std::string_view gameType) {
    return gameType == "tribune" || gameType == "stadium" || gameType == "bus";
}

}  // namespace

LevelManager* LevelManager::instance() { return Registered().Get(); }

// Types run from 0 to 13, so levelNames needs 14 entries for each type to have a scene of its own;
// LoadLevel wraps a larger type into a shorter list.
const std::vector<int32_t>& LevelManager::DefaultLevelOrder() {
    static const std::vector<int32_t> order{
        0, 0, 13, 10, 10, 6, 6, 0,  13, 10, 3, 3,  5, 5, 2,  2, 13, 6, 3,  1, 1, 0,  12, 9, 9, 5, 11,
        4, 4, 12, 3,  13, 1, 0, 6,  2,  11, 0, 1,  9, 5, 12, 4, 13, 3, 6,  2, 0, 1,  10, 9, 12, 4};
    return order;
}

void LevelManager::Awake() {
    if (!Registered()) Registered() = engine::Ref<LevelManager>(this);
    _dateTimeNow = engine::DateTime::Now();
}

void LevelManager::OnDestroy() {
    if (_appOpenPopupTask) {
        _appOpenPopupTask->Dispose();
        _appOpenPopupTask.reset();
    }
}

void LevelManager::ResetForTests() {
    Registered().Reset();
    _lastPopupsProcessedLevel = -1;
}

// ---- normal levels ---------------------------------------------------------------------------------

void LevelManager::LoadLevel(std::function<void()> extraAction) {
    // Has to run before the _loaded fields change, since it unloads by the old scene name and
    // checks the old game type.
    UnloadLevelStillOpen();
    CloseAfterEnter();
    SetTimeScaleTOOne();
    // An empty argument does not erase an action already waiting: a load that fails before
    // OnLevelInit leaves its action for the next level that starts.
    if (extraAction) _singleExtraAction = std::move(extraAction);

    const int32_t currentLevel = DataModel::CurrentLevel().Value();
    // Level numbers count from 0, so value 1 is the second level. The stored flag keeps the event
    // from being sent again when the level is restarted.
    if (currentLevel == 1 && !DataModel::FtueLevel2Start().Value()) {
        DataModel::FtueLevel2Start().SetValue(true);
        AmplitudeManager::SendFTUEEvent(7, "Level 2 Start", 1, "level_2_start", false);
    }
    if (currentLevel == 2 && !DataModel::FtueLevel3Start().Value()) {
        DataModel::FtueLevel3Start().SetValue(true);
        AmplitudeManager::SendFTUEEvent(8, "Level 3 Start", 1, "level_3_start", false);
    }

    const int32_t type = GetLevelOrderValue();
    ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);

    // An empty list leaves the scene name empty: the load then fails and the player is brought back.
    int32_t index = levelNames.empty() ? 0 : Wrap(type, levelNames.size());
    // A one-off pick wins over the level order if it names an existing entry. It is cleared below
    // either way, so an out-of-range pick does not linger.
    if (_nextNormalLevelIndex >= 0 && _nextNormalLevelIndex < static_cast<int32_t>(levelNames.size()))
        index = _nextNormalLevelIndex;
    _nextNormalLevelIndex = -1;
    _currentLevelIndex = index;
    _loadedLevelSceneName = ElementAt(levelNames, index, "levelNames", std::string());
    _loadedLevelID = ElementAt(levelIds, index, "levelIds", 0);

    LoadLevelScene();
    if (FpsCounter* fps = FpsCounter::Instance()) fps->StartFpsRecording();
    game_context = 1;
    _loadedGameType = "normal";

    const std::string levelId = std::to_string(_loadedLevelID);
    AmplitudeManager::SendLevelEvent(true, currentLevel, _loadedLevelSceneName, levelId, CurrentRankName(), "",
                                     "normal", 0);
    AmplitudeManager::SendMiniGameEvent(true, _loadedLevelSceneName, currentLevel, "", 0);
    BubbleWrap::Execute([] { AmplitudeManager::UpdateInventoryDatas(); });

    if (engine::GameObject* radio = radioPanel.Get()) radio->SetActive(true);
    CloseAfterEnter();
    ZeltaSDK::AdManager::ShowBanner();
}

// Starts the scene named by the _loaded fields again. Unlike LoadLevel it does not unload a level
// that is still open, and it leaves _currentLevelIndex and the level order alone.
void LevelManager::ReplayLevel() {
    CloseAfterEnter();
    SetTimeScaleTOOne();
    ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
    // The same scene, kind and id as last time; no start analytics, no extra action.
    if (_loadedGameType == "catch") SetChaseInLevel(true);
    LoadLevelScene();
    if (FpsCounter* fps = FpsCounter::Instance()) fps->StartFpsRecording();
    game_context = 1;
    const bool operation = IsOperationType(_loadedGameType);
    if (engine::GameObject* radio = radioPanel.Get()) radio->SetActive(!operation);
    if (engine::GameObject* close = closeMiniEventButton.Get()) close->SetActive(operation);
    CloseAfterEnter();
    ZeltaSDK::AdManager::ShowBanner();
}

// Ends the level and shows the main page again even when there is no scene loader. The _loaded
// fields keep their values, because ReplayLevel and OnCloseOperationButtonClicked read them
// afterwards.
void LevelManager::UnloadLevel() {
    SetTimeScaleTOOne();
    if (engine::GameObject* close = closeMiniEventButton.Get()) close->SetActive(false);
    if (LevelSceneLoader* loader = LevelSceneLoader::Instance())
        loader->UnloadLevel(_loadedLevelSceneName, _currentILevel.Get(), nullptr);
    else
        ZeltaLogger::LogError("LevelManager: no level scene loader to unload '" + _loadedLevelSceneName + "'.", this);
    if (_loadedGameType == "catch") SetChaseInLevel(false);
    if (engine::GameObject* radio = radioPanel.Get()) radio->SetActive(false);
    OpenAfterExit();
}

// Unlike UnloadLevel, this leaves the main page and the panels as they are, since the caller is
// about to start another level.
void LevelManager::UnloadLevelStillOpen() {
    LevelSceneLoader* loader = LevelSceneLoader::Instance();
    if (!loader || !loader->isLevelCurrentlyOpen) return;
    ZeltaLogger::LogWarning("LevelManager: '" + _loadedLevelSceneName + "' was still open; it is unloaded first.", this);
    loader->UnloadLevel(_loadedLevelSceneName, _currentILevel.Get(), nullptr);
    if (_loadedGameType == "catch") SetChaseInLevel(false);
}

// ---- the scene step shared by every kind of level ---------------------------------------------------

void LevelManager::LoadLevelScene() {
    game_context = 1;
    _levelSceneRejected = false;
    LevelSceneLoader* loader = LevelSceneLoader::Instance();
    // The callbacks hold a Ref and test it, so an answer that comes after this component is gone
    // does nothing instead of using a dangling this.
    engine::Ref<LevelManager> self(this);
    if (!loader) {
        ZeltaLogger::LogError("LevelManager: no level scene loader to load '" + _loadedLevelSceneName + "'.", this);
        // After the caller has finished its own steps, which would hide the main page again.
        StartCoroutine(RecoverNextFrame(self));
        return;
    }
    loader->LoadLevelScene(
        _loadedLevelSceneName,
        [self](const std::vector<engine::GameObject*>& roots) {
            if (self) self->OnLevelSceneRoots(roots);
        },
        [self] {
            if (self) self->OnLevelSceneReady();
        },
        [self](const std::string&, const std::string&) {
            if (self) self->RecoverFromFailedLevel();
        });
}

// Accepts the scene only if its first root object carries an ILevel; an ILevel on a later root is
// not looked for.
void LevelManager::OnLevelSceneRoots(const std::vector<engine::GameObject*>& roots) {
    engine::GameObject* root = roots.empty() ? nullptr : roots.front();
    ILevel* level = root ? root->GetComponent<ILevel>() : nullptr;
    if (!level) {
        ZeltaLogger::LogError("Level scene '" + _loadedLevelSceneName + "' has no ILevel on its first root object" +
                                  (root ? " '" + root->name + "'" : std::string(" (it has no root objects)")) +
                                  "; it is unloaded again.",
                              this);
        // Set before the unload and the recovery so that OnLevelSceneReady returns early;
        // otherwise it would send the transition its scene-loaded step for a scene that is being
        // removed.
        _levelSceneRejected = true;
        _currentILevel = nullptr;
        if (LevelSceneLoader* loader = LevelSceneLoader::Instance())
            loader->UnloadLevel(_loadedLevelSceneName, nullptr, nullptr);
        RecoverFromFailedLevel();
        return;
    }
    // Stored before OnLevelInit, so GetCurrentLevel already answers with this level while it
    // initialises.
    _currentILevel = engine::Ref<ILevel>(level);
    root->SetActive(true);
    DataModel::LastLevelTime().SetValue(engine::DateTime::Now());
    level->OnLevelInit();
    if (_singleExtraAction) {
        // Taken out first, so an action that queues another one keeps it for the next load.
        const std::function<void()> action = std::move(_singleExtraAction);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly;
        // otherwise the next load could run the action a second time.
        _singleExtraAction = nullptr;
        action();
    }
    // Published last, when the level is initialised and the extra action has run, so subscribers
    // find both done.
    ZeltaBus::Publish(LevelEvents::ON_LEVEL_LOADED);
}

void LevelManager::OnLevelSceneReady() {
    if (_levelSceneRejected) return;
    if (Transition* transition = Transition::instance()) transition->OnSceneLoaded();
    // The index names the last normal level, which is not what a chase, an operation or the tribune
    // shows (and early in a run it names none at all): only a normal level gets its introduction.
    if (_loadedGameType != "normal") return;
    if (CaptainController* captain = CaptainController::instance())
        captain->LoadCaptainCaptainFromLevel(_currentLevelIndex);
}

// ---- level order -------------------------------------------------------------------------------------

void LevelManager::LoadLevelsFromFirebase(const std::string& levelString) {
    // Takes a comma-separated list of level types and keeps the usable items in their order. With
    // 14 entries in levelNames, "3,x,99,5" becomes 3, 5. levelNames must be filled first, since an
    // empty list makes each item fail the range check.
    std::vector<int32_t> order;
    size_t start = 0;
    while (true) {
        const size_t comma = levelString.find(',', start);
        const std::string_view item =
            std::string_view(levelString).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int32_t type = 0;
        if (engine::NumberFormat::TryParseInt32(item, type) && type >= 0 &&
            type < static_cast<int32_t>(levelNames.size()))
            order.push_back(type);
        else
            ZeltaLogger::LogWarning("Remote level order: item '" + std::string(item) + "' is not a level type; skipped.");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (order.empty()) {
        ZeltaLogger::LogWarning("Remote level order has no usable item; the current order is kept.");
        return;
    }
    levelOrder = std::move(order);
    if (auto* roadmap = Zelta::Game::Component::Roadmap::RoadmapView::instance()) roadmap->ResetBubble();
}

int32_t LevelManager::GetLevelOrderValue() const {
    if (levelOrder.empty()) {
        ZeltaLogger::LogError("LevelManager.levelOrder is empty; level type 0 is played.", this);
        return 0;
    }
    // The order repeats when the player passes its end: with the 53 built-in entries, level 55
    // gives index 2 and so type 13.
    const int32_t index = Wrap(DataModel::CurrentLevel().Value(), levelOrder.size());
    return levelOrder[static_cast<size_t>(index)];
}

// Stores the list without the range check of LoadLevelsFromFirebase; LoadLevel wraps each type
// into levelNames, and GetLevelOrderValue answers 0 for an empty list.
void LevelManager::SetLevelOrder(std::vector<int32_t> tmpLevelArray) { levelOrder = std::move(tmpLevelArray); }

std::string LevelManager::level_name() const {
    if (levelNames.empty()) return {};
    return levelNames[static_cast<size_t>(Wrap(DataModel::CurrentLevel().Value(), levelNames.size()))];
}

int32_t LevelManager::current_level_id() const {
    if (levelIds.empty()) return 0;
    return levelIds[static_cast<size_t>(Wrap(DataModel::CurrentLevel().Value(), levelIds.size()))];
}

// ---- small operations ----------------------------------------------------------------------------------

engine::GameObject* LevelManager::GetCurrentLevel() const {
    ILevel* level = _currentILevel.Get();
    return level ? level->levelObj() : nullptr;
}

bool LevelManager::IsLevelPlaying() const {
    const LevelSceneLoader* loader = LevelSceneLoader::Instance();
    return loader && loader->isLevelCurrentlyOpen;
}

void LevelManager::INIT() {
    game_context = 0;
    _dateTimeNow = engine::DateTime::Now();
}

void LevelManager::SetTimeScaleTOOne() {
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(kFixedStep * engine::Time::timeScale());
}

void LevelManager::CloseAfterEnter() {
    for (const auto& object : mainPageObjs)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void LevelManager::OpenAfterExit() {
    game_context = 0;
    for (const auto& object : mainPageObjs)
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

// Tries the wired manager, then the registered one, then the default name. A missing rank table
// entry is caught here, so a load or an analytics call still goes ahead with a name.
std::string LevelManager::RankNameFor(const RankManager* wired) {
    const RankManager* ranks = wired;
    if (!ranks) ranks = RankManager::instance();
    if (!ranks) return kDefaultRankName;
    try {
        return ranks->CurrentRank().name;
    } catch (const engine::IndexOutOfRange&) {
        ZeltaLogger::LogWarning("The rank table has no entry for the current rank; analytics use the first rank.");
        return kDefaultRankName;
    }
}
