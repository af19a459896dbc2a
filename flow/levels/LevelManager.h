#pragma once
// Decides which level scene comes next, loads it on top of the main scene through LevelSceneLoader,
// hands control to the scene's ILevel root and unloads it again. Four kinds of level: normal ones in
// the order of levelOrder, chases, the bus and stadium operations, and the tribune mission.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "flow/levels/ILevel.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace Zelta::Utils {
class DelayTask;
}  // namespace Zelta::Utils
class RankManager;

class LevelManager : public engine::Behaviour {
public:
    // The first level manager created; never replaced while it lives.
    static LevelManager* instance();

    // The built-in order of normal level types (53 entries).
    static const std::vector<int32_t>& DefaultLevelOrder();

    // Editor-set.
    engine::Ref<engine::GameObject> closeMiniEventButton;
    engine::Ref<RankManager> rankManager;
    engine::Ref<engine::GameObject> radioPanel;
    std::vector<engine::Ref<engine::GameObject>> mainPageObjs;
    std::vector<int32_t> levelOrder = DefaultLevelOrder();
    // 0 main menu, 1 in a level, 2 level ended with success, 3 level ended with failure.
    int32_t game_context = 0;
    std::vector<int32_t> levelIds;
    std::vector<int32_t> catchLevelIds;
    std::vector<int32_t> operationLevelIds;

    std::string _loadedLevelSceneName;
    std::string _loadedGameType;  // "normal", "catch", "bus", "stadium" or "tribune"
    int32_t _loadedLevelID = 0;
    int32_t catchIndex = 0;
    bool incremaent = false;
    engine::DateTime _dateTimeNow;
    bool _gotOnlineTime = false;
    engine::Ref<engine::GameObject> adLadderPanel;

    std::vector<std::string> levelNames;
    std::vector<std::string> catchLevelNames;
    std::vector<std::string> operationLevelNames;
    std::vector<std::string> stadiumMissionScenes;
    std::string tribuneMissionScene = "TribuneCleanup";
    int32_t tribuneMissionLevelId = 6000;

    // A pick for the next load only (the developer command `play`): the index in levelNames of the
    // next normal level, and the scene of the next operation load. The load that uses one clears it.
    int32_t _nextNormalLevelIndex = -1;
    std::string _nextOperationScene;

    int32_t _currentLevelIndex = 0;
    engine::Ref<ILevel> _currentILevel;
    std::function<void()> _singleExtraAction;
    // The pending app-open popup delay of the request queue; disposed with the component.
    std::shared_ptr<Zelta::Utils::DelayTask> _appOpenPopupTask;
    static inline int32_t _lastPopupsProcessedLevel = -1;

    void Awake() override;
    void OnDestroy() override;

    // Level sequencing.
    void LoadLevel(std::function<void()> extraAction);
    void ReplayLevel();
    void UnloadLevel();
    void SetCatchLevelData(int32_t index, bool isIncremental);
    void LoadCatchLevel();
    void LoadOperationLevel(bool isShooting);
    void LoadTribuneMissionLevel();
    void OnCloseOperationButtonClicked();
    bool IsStadiumMissionScene(const std::string& sceneName) const;
    std::string PickStadiumMissionScene() const;
    void LoadLevelsFromFirebase(const std::string& levelString);
    int32_t GetLevelOrderValue() const;
    const std::vector<int32_t>& GetLevelOrder() const { return levelOrder; }
    void SetLevelOrder(std::vector<int32_t> tmpLevelArray);
    std::string level_name() const;
    int32_t current_level_id() const;
    engine::GameObject* GetCurrentLevel() const;
    bool IsLevelPlaying() const;
    void INIT();
    void SetTimeScaleTOOne();
    void CloseAfterEnter();
    void OpenAfterExit();

    // After a won main level: files the tutorials, the login calendar and the boost offer that are
    // due, once per level number within a run.
    void CallPopups();
    // Files the rank-up ceremony when the experience has reached the next rank.
    void CallRankupPopup();
    // Asks for the notification permission at level 2, and again every ninth level while refused.
    static void CallNotificationPopup();
    // Files the login calendar when a new day has begun.
    void CheckDailyReward();
    // The main page's lucky-spinner and ad-ladder buttons.
    void CallLuckySpinnerPopup(bool overrideIsHomePage);
    void CallAdLadderPopup();
    // Back from an operation level: its mission list opens again.
    void AfterLevelEndMiniEventPanelOpenCheck();

    // The current rank's name for analytics; "Officer I" without a rank manager or a rank table entry.
    std::string CurrentRankName() const { return RankNameFor(rankManager.Get()); }
    // The same for a wired rank manager, falling back to the scene's one.
    static std::string RankNameFor(const RankManager* wired);

    // Forgets the registered instance and the static popup level.
    static void ResetForTests();

private:
    void LoadLevelScene();
    void OnLevelSceneRoots(const std::vector<engine::GameObject*>& roots);
    void OnLevelSceneReady();
    // The common end of operation and tribune loads.
    void FinishOperationLoad();
    // Unloads a level still open when another starts; only a chase may lie beside its normal level.
    void UnloadLevelStillOpen();
    // Back to the main page from a level that could not be started (scene missing, or no ILevel on
    // its first root): nothing is left open and the screen uncovers.
    void RecoverFromFailedLevel();
    // The home tab and its page shown again, on the ways back that pass no Unload transition.
    void ShowHomeTab();
    // EndGameSelection.isInLevel, when the chase choice exists.
    static void SetChaseInLevel(bool inLevel);
    static engine::Routine LoadCatchLevelRoutine(engine::Ref<LevelManager> self, int32_t index, bool isIncremental);
    static engine::Routine RecoverNextFrame(engine::Ref<LevelManager> self);

    // Set while the scene of the current load was turned away, so its ready step is skipped.
    bool _levelSceneRejected = false;
};
