#pragma once
// The main scene's game manager. Here: the result flow that every mini-game reports to (end-of-level
// analytics and play time at once; after the asked delay the level counter, an interstitial
// opportunity, the unload and the success or fail panel) and the other calls a running level makes
// on the game flow. Start-up and the manager's services come with the boot.
#include <functional>
#include <optional>
#include <string>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/FailNewsTitle.h"
#include "flow/ILevel.h"
#include "flow/RadioFeedback.h"
#include "liveops/DailyReward.h"
#include "progression/WantedPersonEnum.h"

namespace engine {
class GameObject;
}  // namespace engine
class EndGameSelection;
class FailPanelManager;
class PoliceRadioFeedback;
class RankManager;
class SuccessPanelManager;
class WantedPosterSystem;

class GameManager : public Singleton<GameManager> {
public:
    const std::string OnSkipAdUpdatedEvent = "OnSkipAdUpdated";

    // Ads are switched off: by the developer switch, or for this build by the remote list.
    static bool IsAdRemoveActive();
    // Every ticket-count change: lets the ticket widgets refresh themselves.
    void OnSkipAdsTicketChange();
    // The click feedback of every menu button: the button sound and a light vibration.
    static void PlayButtonClick();
    // The affordability marks of the main page; true when some tab has an affordable item. The
    // marks come with the inventory; for now there is nothing to mark.
    bool CheckSkinsAvailable();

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

private:
    // The end-of-level analytics and play time, once per level scene.
    void RecordLevelEnd(const std::string& result);
    // Replaces the pending result routine.
    void StartPending(std::function<void()> afterDelay, float showDelay);

    engine::Coroutine _delayForPanelCor;
    engine::Ref<ILevel> _reportedLevel;
};
