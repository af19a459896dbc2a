#pragma once
// The main scene's game manager. Here: the result flow that every mini-game reports to (end-of-level
// analytics and play time at once; after the asked delay the level counter, an interstitial
// opportunity, the unload and the success or fail panel) and the other calls a running level makes
// on the game flow. Also the main scene's start-up (GameManagerStartup.cpp) and the small services
// many screens call (GameManagerServices.cpp).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "flow/result/FailNewsTitle.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/RadioFeedback.h"
#include "flow/levels/VideoButtonState.h"
#include "liveops/DailyReward.h"
#include "progression/WantedPersonEnum.h"
#include "services/remoteconfig/RemoteConfigResponse.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class UIText;
}  // namespace engine
class InventoryItem;
class LeadManager;
class LevelManager;
class SkinChanger;
class SplashScreen;
class EndGameSelection;
class FailPanelManager;
class PoliceRadioFeedback;
class RankManager;
class RemoteConfigReader;
class SplashScreen;
class SuccessPanelManager;
class WantedPosterSystem;
struct GameEconomy;
namespace Zelta::Game::Component::Roadmap {
class RoadmapPresenter;
}  // namespace Zelta::Game::Component::Roadmap

class GameManager : public Singleton<GameManager> {
public:
    const std::string OnSkipAdUpdatedEvent = "OnSkipAdUpdated";

    // Ads are switched off: by the developer switch, or for this build by the remote list.
    static bool IsAdRemoveActive();
    // The click feedback of every menu button: the button sound and a light vibration.
    static void PlayButtonClick();

    // The icons of a button that costs a rewarded video: a skip-ad ticket, or the video.
    std::string skipItSprite = "skip_ticket";
    std::string rvSprite = "rewarded_video";

    // Editor-set.
    engine::Ref<SuccessPanelManager> successPanel;
    engine::Ref<FailPanelManager> failPanel;
    engine::Ref<EndGameSelection> endGameSelection;
    engine::Ref<PoliceRadioFeedback> policeRadio;
    engine::Ref<engine::GameObject> replayButton;
    engine::Ref<RankManager> rankManager;
    engine::Ref<WantedPosterSystem> wantedPosterSystem;
    engine::Ref<LeadManager> leadManager;

    // Result operations.
    void ShowSuccessPanel(float successPercentage, float showDelay);
    void ShowOperationSuccessPanel(bool isShooting, float successPercentage, float showDelay,
                                   std::optional<int32_t> goldOverride = std::nullopt,
                                   std::optional<int32_t> diaOverride = std::nullopt,
                                   std::optional<int32_t> xpOverride = std::nullopt,
                                   std::optional<int32_t> rozetOverride = std::nullopt);
    void ShowFailPanel(float showDelay, bool isMainLevel, std::function<void(bool)> onDialogResult);
    void ShowOperationFailPanel(bool isShooting, float showDelay, std::function<void(bool)> onDialogResult);

    // Calls a running level makes.
    void SetNewspaperTitle(FailNewsTitle title, const std::string& specialTitle);
    void ShowRadioFeedback(RadioFeedback feedback);
    void ShowRadioFeedback(const std::string& str, RadioFeedback feedback);
    void RequestEndGame(bool isRunning);
    void SetWantedPersonCaptured(WantedPersonEnum wantedPersonEnum);
    bool GetButtonState(DailyReward::RewardType rewardType) const;
    void SetButtonState(DailyReward::RewardType rewardType, bool itemState);
    bool IsSuccessPanelOn() const;
    void CloseSuccessPanelForced();

    // ---- Start-up and the manager's services (GameManagerStartup.cpp, GameManagerServices.cpp) ----
    using AirportEnv = std::pair<bool, int32_t>;

    static constexpr const char* kSetAirport = "MainScene_SetAirport";
    static constexpr const char* kSetAirportEnvNew = "MainScene_SetAirportEnvNew";

    // Editor-set.
    engine::Ref<SplashScreen> splash;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::GameObject> homeLayout;
    engine::Ref<engine::GameObject> wantedPosterButton;
    engine::Ref<engine::GameObject> mainSceneAirport;
    std::vector<engine::Ref<engine::GameObject>> mainSceneAirportEnvNew;
    std::vector<engine::Ref<SkinChanger>> changeableSkins;
    engine::Ref<engine::GameObject> availableSkinMark;
    std::vector<engine::Ref<engine::GameObject>> availableSkinTabMark;  // 0 characters, 1 dogs, 2 cars, 3 guns
    std::vector<engine::Ref<InventoryItem>> availableInventoryItems;
    std::vector<engine::Ref<engine::Animator>> policeAnimators;  // by selected character
    std::vector<engine::Ref<engine::Image>> rvButtonImages;
    std::vector<engine::Ref<engine::UIText>> rvSkipAmountTxts;
    engine::Ref<engine::UIText> inventoryPageSkipItCountText;
    engine::Ref<engine::UIText> mainPageSkipItCountText;
    // The three premium item indexes per tab, which every player has (tab t at 3t .. 3t + 2).
    std::vector<int32_t> vipPremiumSkinItems;

    int32_t _currentMins = 0;
    float _secCounter = 0.0f;
    int32_t _debuggerTapCount = 0;
    float _debuggerTapTimer = 0.0f;

    // A later game manager (a second copy of the scene) removes itself at creation.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The wanted-poster button shows from ShowWantedButtonLevelIndex on.
    void SetWantedPosterButton();
    void OnSetAirport(bool active);
    void OnSetAirportEnvNew(AirportEnv env);

    static bool IsDoubleXPActive() { return true; }
    // Every ticket-count change: lets the ticket widgets refresh themselves.
    void OnSkipAdsTicketChange();
    void UpdateSkipIUIShowers(int32_t value);
    void CheckUnlocksAndAvailables();
    // The affordability marks of the inventory tabs; true when some tab has an affordable item.
    bool CheckSkinsAvailable();
    // 1 when item `index` of tab `skinIndex` can be bought with `currency` now, else 0.
    int32_t CheckAvailable(int32_t currency, int32_t skinIndex, int32_t index) const;
    void CheckInventoryItemsAvailable();
    void ChangeSkins();
    void ResetPoliceAnimators();
    void PlayUfoAppearSound();
    void PlaySuccessSound();
    void PlayLeaderSound();
    void Button_Discord();
    void Button_Instagram();
    void Button_Tiktok();
    // AccountID once made, else the local time now as "yyyyMMddHHmmssfff".
    static std::string GetTimestamp();
    // Opens a link only when it is an absolute https address.
    static bool OpenLink(const std::string& url);
    // The user properties of the start once more, for the analytics client that has just started:
    // the start writes them before the remote configuration (and so the client) has arrived.
    void SendStartUserPropertiesToStartedAnalytics();
    // ---- end of start-up and services ----

private:
    // The start-up steps that do not wait for the remote configuration.
    void StartUpSteps();
    void SendStartUserProperties();
    // Set when this run's start wrote the once-per-install level properties.
    bool _firstPropertiesThisRun = false;
    void TrackActivePlay();
    void CheckDebuggerGesture();
    // The service layer's start: the moment its Init was called.
    engine::DateTime _serviceStartTime;

    // The end-of-level analytics and play time, once per level scene.
    void RecordLevelEnd(const std::string& result);
    // Replaces the pending result routine.
    void StartPending(std::function<void()> afterDelay, float showDelay);

    engine::Coroutine _delayForPanelCor;
    engine::Ref<ILevel> _reportedLevel;

    // ---- Remote configuration at start-up (GameManagerRemoteConfig.cpp; the rows: RemoteConfigApplier) ----
public:
    // The tool ids of VideoButtonState::btnName.
    static constexpr const char* VID_TAZER = "tazer";
    static constexpr const char* VID_DETECTOR = "detector";
    static constexpr const char* VID_PEPPER = "pepper";
    static constexpr const char* VID_DOG = "dog";
    static constexpr const char* VID_TANK = "tank";
    static constexpr const char* VID_HELI = "heli";
    static constexpr const char* VID_MOTO = "moto";

    // Editor-set (the splash and the home layout are declared with the start-up).
    engine::Ref<Zelta::Game::Component::Roadmap::RoadmapPresenter> roadmapPresenter;

    // The login calendar's days; the built-in table until the remote configuration replaces it.
    std::vector<DailyReward> dailyRewards = DailyReward::DefaultTable();
    const std::vector<DailyReward>& DailyRewards() const { return dailyRewards; }

    // The remote-configuration callback of the start-up: applies every remote key in order, each
    // on its own (a missing or unusable value keeps its target and never stops the later keys), then
    // shows the home layout, initialises the level manager and lets the splash decide the first
    // screen. A failed fetch applies nothing.
    void SetFirebaseRemoteConfigDatas(ZeltaSDK::RemoteConfigResponse response);
    // The first level lock of that tool, or none.
    std::optional<VideoButtonState> GetVideoButtonState(const std::string& btnName) const;
    // The rank table's thresholds from DataModel.RankXPs, as far as both reach.
    void SetRankXPs();

private:
    friend class RemoteConfigApplier;  // writes the tool locks it reads from the remote table
    void RunRemoteConfigFinalStep();

    std::vector<VideoButtonState> _videoButtonStates;
    // ---- end of remote configuration ----
};
