/*
 * Plays the panels' open and close animations and turns button taps into calls on the pull-over
 * manager. Taps that need a car in sight first ask CarReady and answer with a toast when there is
 * none. A spike is paid for by a free grant, by gold or by a rewarded ad, and the three routes
 * meet in ConsumeSpike, with _spikeBusy held from the tap until the end. The let-go buttons share
 * one path that acts only once an interstitial has called back. Ad callbacks hold a Ref to the
 * controller and test it before use.
 */
#include "minigames/traffic/pullover/PullOverUIController.h"

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/DailyReward.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::QuestEnum;

namespace Levels::PullOver {

namespace {
void LogQuest(QuestEnum quest) {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(quest);
}
}  // namespace

// ---- panels ---------------------------------------------------------------------------------------

void PullOverUIController::Hide(engine::Animator* panel) {
    // A null panel or one not active in the hierarchy is skipped, so Restart can close panels that
    // were never opened.
    if (panel && panel->gameObject().activeInHierarchy()) panel->Play(kDeActivate);
}

void PullOverUIController::Activate_StageOneButtons() {
    // The hand goes away even when there is no button panel to open, because it is handled before
    // the early return.
    if (tutorialHand) tutorialHand->SetActive(false);
    if (!pullOverButtons) return;
    pullOverButtons->gameObject().SetActive(true);
    pullOverButtons->Play(kActivate);
}

void PullOverUIController::DeActivate_StageOneButtons() {
    if (pullOverButtons) pullOverButtons->Play(kDeActivate);
}

void PullOverUIController::Activate_StageTwoButtons(bool withTicket) {
    if (ticketButton) ticketButton->SetActive(withTicket);
    if (pulledOverButtons) {
        pulledOverButtons->gameObject().SetActive(true);
        pulledOverButtons->Play(kActivate);
    }
}

void PullOverUIController::DeActivate_StageTwoButtons() { Hide(pulledOverButtons.Get()); }

void PullOverUIController::OpenDizzyMeterButtons() {
    if (!dizzyMeterButtons) return;
    dizzyMeterButtons->gameObject().SetActive(true);
    dizzyMeterButtons->Play(kActivate);
}

void PullOverUIController::CloseDizzyMeterButtons() { Hide(dizzyMeterButtons.Get()); }

void PullOverUIController::OpenSearchButtons() {
    if (!searchButtons) return;
    searchButtons->gameObject().SetActive(true);
    searchButtons->Play(kActivate);
}

void PullOverUIController::CloseSearchButtons() { Hide(searchButtons.Get()); }

void PullOverUIController::OpenDriverEscapeUI() {
    if (driverEscapeUI) driverEscapeUI->SetActive(true);
}

void PullOverUIController::CloseDriveEscapeUI() {
    if (driverEscapeUI) driverEscapeUI->SetActive(false);
}

void PullOverUIController::PlayCutScene() {
    if (cutSceneAnimator) cutSceneAnimator->Play("CutScene");
}

void PullOverUIController::Restart() {
    CloseSearchButtons();
    CloseDizzyMeterButtons();
    DeActivate_StageTwoButtons();
    DeActivate_StageOneButtons();
    CloseDriveEscapeUI();
    SetStageOneGrayscale(1.0f);
    // The found label is only shrunk to nothing here, not deactivated; ItemFoundText activates it
    // and scales it up again.
    if (foundItemText) foundItemText->transform().SetLocalScale(engine::Vector3::zero);
    if (tutorialHand) tutorialHand->SetActive(true);
    _spikeBusy = false;
}

void PullOverUIController::SetStageOneGrayscale(float amount) {
    if (grayMat) grayMat->SetFloat("_GrayscaleAmount", amount);
}

void PullOverUIController::ItemFoundText(const std::string& foundItemName, bool isDangerousItem) {
    if (foundItemText) {
        foundItemText->gameObject().SetActive(true);
        // Starting from zero makes each find pop in anew, even when the label is still at full
        // size from the last one.
        foundItemText->transform().SetLocalScale(engine::Vector3::zero);
        engine::Tweens::Scale(foundItemText->transform(), 1.0f, 0.3f);
        foundItemText->SetText(foundItemName);
        foundItemText->color = isDangerousItem ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
    }
    // The manager learns whether the find is dangerous even when there is no label to show it on.
    if (pullOverManager) pullOverManager->SetFoundDangerousItem(isDangerousItem);
}

// ---- buttons --------------------------------------------------------------------------------------

void PullOverUIController::Toast(int32_t textId) {
    if (auto* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(textId, ""));
}

// True only with a manager, a current driver and a car that can be pulled. Callers may therefore
// use pullOverManager without another null check once this has passed.
bool PullOverUIController::CarReady() const {
    PullOverCar* car = pullOverManager ? pullOverManager->GetCurrentDriver() : nullptr;
    return car && car->CanBePulled();
}

void PullOverUIController::OnPullOver() {
    if (!CarReady()) {
        Toast(kTextNoCarInSight);
        return;
    }
    pullOverManager->OnPullOverButtonPressed();
}

void PullOverUIController::OnSpikeButtonPressed() {
    // One purchase at a time: a second tap while one is being paid for changes nothing.
    if (_spikeBusy) return;
    if (!CarReady()) {
        Toast(kTextNoCarInSight);
        return;
    }
    // Taken before a payment route is chosen, so each way out from here has to release it:
    // ConsumeSpike does on success, the ad callback on failure.
    _spikeBusy = true;
    GameManager* game = GameManager::instance();
    // A granted spike is used up before gold is touched, and the ad is the last resort. Clearing
    // the button state makes the grant good for one spike.
    if (game && game->GetButtonState(DailyReward::RewardType::Spike)) {
        game->SetButtonState(DailyReward::RewardType::Spike, false);
        ConsumeSpike();
        return;
    }
    if (spikeChanger && spikeChanger->HasMoney()) {
        // The price goes in negated, as a change to the gold: a MoneyAmount of 50 is passed as
        // -50.
        ResourceManager::SetGoldCount(-spikeChanger->MoneyAmount, "pull_over_spike_gold");
        ConsumeSpike();
        return;
    }
    // Cars stand still while the ad runs; the callback sets them going again whatever the answer,
    // before the reward is looked at.
    if (pullOverCarController) pullOverCarController->StopActiveCars();
    AmplitudeManager::LogAdEvent("get_items", "spike", AdTypeParam::Rewarded);
    engine::Ref<PullOverUIController> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (!self) return;
            if (self->pullOverCarController) self->pullOverCarController->ActivateCars();
            if (response.isRewardedCompleted) {
                self->ConsumeSpike();
                return;
            }
            self->_spikeBusy = false;
            Toast(kTextToolVideoFailed);
        },
        1);
}

// End point of all three payment routes. The lock is released last, and also when there is no
// manager, so the button cannot stay blocked.
void PullOverUIController::ConsumeSpike() {
    LogQuest(QuestEnum::QuestID_4);
    if (pullOverManager) pullOverManager->SpikeButtonPressed();
    _spikeBusy = false;
}

void PullOverUIController::OnFineTicket() {
    LogQuest(QuestEnum::QuestID_18);
    if (pullOverManager) {
        pullOverManager->FineTicket();
        pullOverManager->SlipToDriver();
    }
    DeActivate_StageTwoButtons();
}

void PullOverUIController::OnAlcoholMeter() {
    if (pullOverManager) pullOverManager->AlcoholMeter();
    DeActivate_StageTwoButtons();
}

void PullOverUIController::OnWeedSearch() {
    if (pullOverManager) pullOverManager->WeedSearch();
    DeActivate_StageTwoButtons();
}

// The found label is hidden even without a manager, while the panels close only with one. The
// current procedure picks the arrest: HandSearching arrests the holder of the dangerous item, any
// other value takes the alcohol arrest.
void PullOverUIController::OnArrestDriver() {
    if (foundItemText) foundItemText->gameObject().SetActive(false);
    if (!pullOverManager) return;
    CloseDizzyMeterButtons();
    CloseSearchButtons();
    if (pullOverManager->GetCurrentProcedure() == CurrentProcedure::HandSearching)
        pullOverManager->ArrestDangerousItemHolder();
    else
        pullOverManager->ArrestDriverAlcohol();
}

// Takes the manager's let-go step as a member pointer so that three buttons can share the ad and
// the clean-up. Nothing closes at the tap: the step and then the four panels wait for the ad's
// callback, and both are dropped if the controller or manager is gone by then.
void PullOverUIController::LetGoAfterAd(void (PullOverManager::*letGo)()) {
    engine::Ref<PullOverUIController> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self, letGo] {
            if (!self || !self->pullOverManager) return;
            (self->pullOverManager.Get()->*letGo)();
            self->DeActivate_StageOneButtons();
            self->DeActivate_StageTwoButtons();
            self->CloseDizzyMeterButtons();
            self->CloseSearchButtons();
        },
        false, false);
}

void PullOverUIController::OnLetgo_PhraseOne() { LetGoAfterAd(&PullOverManager::LetGo_PhraseOne); }
void PullOverUIController::OnLetgo_DizzyMeter() { LetGoAfterAd(&PullOverManager::LetGo_DizzyMeter); }
void PullOverUIController::OnLetgo_BodySearch() { LetGoAfterAd(&PullOverManager::LetGo_BodySearch); }

void PullOverUIController::PlayButtonSoundVibration() { GameManager::PlayButtonClick(); }

// Leaving the tutorial and opening stage one are the same step, since Activate_StageOneButtons
// hides the hand itself.
void PullOverUIController::CloseTutorialHand() { Activate_StageOneButtons(); }

}  // namespace Levels::PullOver
