/*
 * Carries a finished level to its result panel. The four panel calls do their bookkeeping at once,
 * then give StartPending a step that waits out the delay, asks for an interstitial and, in the
 * ad's callback, unloads the level before showing the panel. They share _delayForPanelCor, so a
 * new report drops one whose delay is still running. ShowSuccessPanel and ShowFailPanel also go
 * through RecordLevelEnd; the operation calls do not, and leave the level counter alone. Other
 * methods pass a running level's requests to the editor-set objects, when present.
 */
#include "flow/game/GameManager.h"

#include <limits>
#include <string>
#include <utility>

#include "core/events/ZeltaBus.h"
#include "core/sound/SoundManager.h"
#include "core/timers/Timer.h"
#include "core/utils/HelperHaptics.h"
#include "core/utils/VibrationType.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/result/FailPanelManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelTime.h"
#include "flow/levels/PoliceRadioFeedback.h"
#include "flow/result/SuccessPanelManager.h"
#include "liveops/RaceEventManager.h"
#include "persistence/DataModel.h"
#include "progression/RoadmapView.h"
#include "progression/WantedPosterSystem.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using ZeltaSDK::DataModel;

// Detector to Spike must stay one unbroken run of tools in the enum, because the range check and
// the index into the stored free states both depend on it.
constexpr auto kFirstToolType = static_cast<int32_t>(DailyReward::RewardType::Detector);
constexpr auto kLastToolType = static_cast<int32_t>(DailyReward::RewardType::Spike);

bool IsToolType(DailyReward::RewardType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= kFirstToolType && value <= kLastToolType;
}

// The sum is formed in 64 bits and cut to the 32-bit range: 2147483640 + 20 gives 2147483647
// instead of a negative play time.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

void SetGameContext(int32_t context) {
    if (auto* levels = LevelManager::instance()) levels->game_context = context;
}

void UnloadLevel() {
    if (auto* levels = LevelManager::instance()) levels->UnloadLevel();
}

}  // namespace

void GameManager::RecordLevelEnd(const std::string& result) {
    auto* levels = LevelManager::instance();
    // A later report within the delay replaces the pending panel, but the level is counted once.
    const engine::Ref<ILevel> level = levels ? levels->_currentILevel : engine::Ref<ILevel>();
    // An empty level never counts as already reported, so without a current level each call is
    // recorded. For a repeated report of the same level, the first result is the one that was
    // sent.
    if (level && level == _reportedLevel) return;
    _reportedLevel = level;

    const int32_t t = LevelTime::Seconds();
    // Read before a win advances the counter, which happens after the delay, so the events carry
    // the number of the level just played.
    const int32_t levelNumber = DataModel::CurrentLevel().Value();
    const std::string sceneName = levels ? levels->_loadedLevelSceneName : std::string();
    const std::string levelId = levels ? std::to_string(levels->_loadedLevelID) : std::string("0");
    AmplitudeManager::SendLevelEvent(false, levelNumber, sceneName, levelId, LevelManager::RankNameFor(rankManager.Get()), result, "normal", t);
    AmplitudeManager::SendMiniGameEvent(false, sceneName, levelNumber, result, t);

    auto& total = DataModel::NormalLevelTotalPlayTime();
    total.SetValue(SaturatingAdd(total.Value(), t));
    // The total is stored in seconds and reported in whole minutes: 150 seconds gives 2.
    AmplitudeManager::SetUserProperty("normal_playtime", total.Value() / 60);
}

void GameManager::StartPending(std::function<void()> afterDelay, float showDelay) {
    // This can stop a report only during its delay. Once afterDelay has run, the ad callback it
    // passed on is no longer reachable from here.
    if (_delayForPanelCor.IsRunning()) StopCoroutine(_delayForPanelCor);
    _delayForPanelCor = StartCoroutine(ZeltaSDK::Timer::RunAfter(showDelay, std::move(afterDelay)));
}

bool GameManager::IsAdRemoveActive() {
    // Either flag is enough on its own to count ads as removed.
    return !DataModel::IsAdActive().Value() || DataModel::IsAdDeactiveActive().Value();
}

void GameManager::PlayButtonClick() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::Button, 0.0f, -1.0f);
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
}

void GameManager::ShowSuccessPanel(float successPercentage, float showDelay) {
    SetGameContext(2);
    RecordLevelEnd("win");
    AmplitudeManager::LogAdEvent("success_next", "coin", AdTypeParam::Interstitial);

    // The callbacks run after the delay and again after the ad, when the manager may be gone, so
    // they hold a Ref and check it instead of relying on this.
    engine::Ref<GameManager> self(this);
    StartPending(
        [self, successPercentage] {
            {
                // The level's advance and the rewards it owes land together.
                engine::SaveBatch oneWin;
                // The inner braces end oneWin before the ad is requested, so the batch does not
                // stay open while an ad is showing.
                auto& level = DataModel::CurrentLevel();
                level.SetValue(level.Value() + 1);
                // The counter has already moved on, so 1 is taken off to name the level just won:
                // winning level 7 stores 8 and passes 7.
                if (auto* roadmap = Zelta::Game::Component::Roadmap::RoadmapView::instance())
                    roadmap->WriteLevelTypeBubbles(level.Value() - 1, true);
                if (auto* race = RaceEvent::RaceEventManager::instance()) race->IncreaseCurrentCount();
                if (auto* panel = self ? self->successPanel.Get() : nullptr) panel->PromiseRewards(successPercentage);
            }
            ZeltaSDK::AdManager::ShowIntersititial(false, [self, successPercentage] {
                if (!self) return;
                // Unloading waits for the ad callback, so the level stays loaded through the delay
                // and the ad. It comes before the panel is activated.
                UnloadLevel();
                if (auto* panel = self->successPanel.Get()) {
                    panel->gameObject().SetActive(true);
                    panel->Show(successPercentage, true);
                }
            }, false, false);
        },
        showDelay);
}

void GameManager::ShowOperationSuccessPanel(bool /*isShooting*/, float successPercentage, float showDelay,
                                            std::optional<int32_t> goldOverride, std::optional<int32_t> diaOverride,
                                            std::optional<int32_t> xpOverride, std::optional<int32_t> rozetOverride) {
    // Unlike ShowSuccessPanel, this path sends no level-end events and changes neither play time,
    // level counter, roadmap nor race count. The rewards are promised at once, not after the
    // delay, so a later report that replaces the panel does not undo the promise.
    SetGameContext(2);
    AmplitudeManager::LogAdEvent("success_next", "coin", AdTypeParam::Interstitial);
    // Stored now, in the commit of the level's own win (its caller's batch with the mission index).
    if (auto* panel = successPanel.Get())
        panel->PromiseRewards(successPercentage, goldOverride, diaOverride, xpOverride, rozetOverride);

    engine::Ref<GameManager> self(this);
    StartPending(
        [self, successPercentage, goldOverride, diaOverride, xpOverride, rozetOverride] {
            ZeltaSDK::AdManager::ShowIntersititial(false, [=] {
                if (!self) return;
                UnloadLevel();
                if (auto* panel = self->successPanel.Get()) {
                    panel->gameObject().SetActive(true);
                    // These are the same values that were passed to PromiseRewards, so keep both
                    // calls in step or the panel could show something other than what was
                    // promised.
                    panel->Show(successPercentage, false, goldOverride, diaOverride, xpOverride, rozetOverride);
                }
            }, true, false);
        },
        showDelay);
}

// A failure leaves the level counter as it is and promises no rewards. The callback onDialogResult
// is only handed on to the panel: if another report replaces this one during the delay, or there
// is no fail panel, nothing here calls it.
void GameManager::ShowFailPanel(float showDelay, bool isMainLevel, std::function<void(bool)> onDialogResult) {
    if (auto* replay = replayButton.Get()) replay->SetActive(true);
    RecordLevelEnd("lost");
    AmplitudeManager::LogAdEvent("level_fail", "next", AdTypeParam::Interstitial);
    SetGameContext(3);

    engine::Ref<GameManager> self(this);
    StartPending(
        [self, isMainLevel, onDialogResult = std::move(onDialogResult)] {
            ZeltaSDK::AdManager::ShowIntersititial(false, [self, isMainLevel, onDialogResult] {
                if (!self) return;
                UnloadLevel();
                if (auto* panel = self->failPanel.Get()) {
                    // The object is activated before Show is called on it, in the same order as
                    // for the other results.
                    panel->gameObject().SetActive(true);
                    panel->Show(onDialogResult, isMainLevel);
                }
            }, false, false);
        },
        showDelay);
}

void GameManager::ShowOperationFailPanel(bool isShooting, float showDelay, std::function<void(bool)> onDialogResult) {
    if (auto* replay = replayButton.Get()) replay->SetActive(true);
    AmplitudeManager::LogAdEvent("level_fail", "next", AdTypeParam::Interstitial);
    SetGameContext(3);
    // The newspaper is set now, ahead of the delay, so it is in place when ShowOperation runs. A
    // shooting operation gets the Weapon title, any other the Injury title.
    if (auto* panel = failPanel.Get())
        panel->SetNewspaper(isShooting ? FailNewsTitle::Weapon : FailNewsTitle::Injury, "");

    engine::Ref<GameManager> self(this);
    StartPending(
        [self, isShooting, onDialogResult = std::move(onDialogResult)] {
            ZeltaSDK::AdManager::ShowIntersititial(false, [self, isShooting, onDialogResult] {
                if (!self) return;
                UnloadLevel();
                if (auto* panel = self->failPanel.Get()) {
                    panel->gameObject().SetActive(true);
                    panel->ShowOperation(isShooting, onDialogResult);
                }
            }, true, false);
        },
        showDelay);
}

// For an operation, a title given here before the failure is followed by the one
// ShowOperationFailPanel sets itself.
void GameManager::SetNewspaperTitle(FailNewsTitle title, const std::string& specialTitle) {
    if (auto* panel = failPanel.Get()) panel->SetNewspaper(title, specialTitle);
}

void GameManager::ShowRadioFeedback(RadioFeedback feedback) {
    if (auto* radio = policeRadio.Get()) radio->StartFeedback(feedback);
    // The vibration comes even when no radio is assigned.
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
}

void GameManager::ShowRadioFeedback(const std::string& str, RadioFeedback feedback) {
    if (auto* radio = policeRadio.Get()) radio->StartFeedback(str, feedback);
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
}

void GameManager::RequestEndGame(bool isRunning) {
    if (auto* selection = endGameSelection.Get()) selection->SetEndGame(isRunning);
}

void GameManager::SetWantedPersonCaptured(WantedPersonEnum wantedPersonEnum) {
    if (auto* posters = wantedPosterSystem.Get()) posters->SetWantedArrested(wantedPersonEnum);
}

bool GameManager::GetButtonState(DailyReward::RewardType rewardType) const {
    // A reward that is not a tool has no stored state and reads as not free.
    if (!IsToolType(rewardType)) return false;
    // Stored items count from 0, so the first tool's number is subtracted: Detector is item 0 and
    // the next tool item 1. SetButtonState must use the same mapping.
    return DataModel::VideoButtonFreeStates().Item(static_cast<int32_t>(rewardType) - kFirstToolType);
}

void GameManager::SetButtonState(DailyReward::RewardType rewardType, bool itemState) {
    if (!IsToolType(rewardType)) {
        engine::Debug::LogWarning("GameManager: no free state for reward type " + DailyReward::RewardTypeName(rewardType) +
                             "; only the tools Detector to Spike have one");
        return;
    }
    DataModel::VideoButtonFreeStates().SetItem(static_cast<int32_t>(rewardType) - kFirstToolType, itemState);
    // Sent on each accepted call, even when the state was already the same; a rejected type
    // returns above and sends nothing.
    AmplitudeManager::SendDailyRewardEvent(itemState, rewardType);
}

bool GameManager::IsSuccessPanelOn() const {
    const auto* panel = successPanel.Get();
    // A missing panel counts as not shown.
    return panel && panel->gameObject().activeSelf();
}

void GameManager::CloseSuccessPanelForced() {
    auto* panel = successPanel.Get();
    if (!panel) return;
    // The screen is hidden while its object is still active, and the object is switched off last.
    // A pending result is not cancelled here, so its panel can still open afterwards.
    panel->HideSuccessScreen();
    panel->gameObject().SetActive(false);
}
