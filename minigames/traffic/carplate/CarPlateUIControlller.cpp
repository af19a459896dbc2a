/*
 * Turns the player's button presses into calls on the patrol car and switches the panels to match.
 * ShowCarIDData opens the ID card with the chase choices; the talk choices have their own panel,
 * and showing either one hides the boost button. A ram is paid for by a free grant, by gold or by
 * a rewarded ad, and all three ways end in RamPaid. The first tap of a level also replaces the
 * swipe hint, after a delay, with the gas pedal hint if that is still due.
 */
#include "minigames/traffic/carplate/CarPlateUIControlller.h"

#include "core/localization/Localizator.h"
#include "core/pelko/PelkoUtils.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "flow/narrator/CaptainController.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/DailyReward.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateUIShower.h"
#include "minigames/traffic/carplate/CastRayPointDrag.h"
#include "minigames/traffic/carplate/UICarIDController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

void CarPlateUIControlller::OnLevelInit() {
    if (carIDController) carIDController->OnLevelInit();
    if (carPlateUIShower) carPlateUIShower->OnLevelInit();
    if (pullOverSlipController) pullOverSlipController->ResetSlip();
    SetChaseSelections(false);
    SetTalkSelections(false);
    SetBoostButton(true);
    if (swipeTutorial) swipeTutorial->SetActive(true);
    isTutorialActive = true;
    _ramPending = false;
}

void CarPlateUIControlller::OnLevelReset() {
    if (carIDController) carIDController->OnLevelReset();
    if (carPlateUIShower) carPlateUIShower->OnLevelReset();
}

void CarPlateUIControlller::Update() {
    // The pointer first: looking the narrator up every frame would cost more than the whole check.
    if (!isTutorialActive || !engine::Input::GetMouseButtonDown(0)) return;
    CaptainController* captain = CaptainController::instance();
    // A tap while the captain is in use leaves isTutorialActive set, so a later tap can still
    // start the change of hints.
    if (captain && captain->captainInUse) return;
    // Cleared before the wait starts, so more taps during the delay cannot queue a second change.
    isTutorialActive = false;
    engine::Ref<CarPlateUIControlller> self(this);
    StartCoroutine(MoreUtils::PelkoUtils::RunAfterComplete(&gameObject(), kTutorialDelay, [self] {
        if (!self) return;
        // Read after the delay rather than at the tap: pressing the pedal or aiming at a car in
        // the meantime clears the flag, and then no pedal hint appears. While it is due, the
        // aiming rig is held as well.
        const bool due = ZeltaSDK::DataModel::IsGasPedalTutorialActive().Value();
        if (self->castRayPointDrag) self->castRayPointDrag->SetIsGasPedalTutorialActive(due);
        if (self->gasPedalTutorial) self->gasPedalTutorial->SetActive(due);
        if (self->swipeTutorial) self->swipeTutorial->SetActive(false);
    }));
}

void CarPlateUIControlller::ShowCarIDData(bool isActive) {
    if (carIDController) carIDController->SetIdPanel(isActive);
    SetChaseSelections(isActive);
}

// The boost button takes the opposite state of the choices. Closing them also returns the aim to
// its rest position, while opening them leaves the aim where it is.
void CarPlateUIControlller::SetChaseSelections(bool isActive) {
    if (carChaseSelections) carChaseSelections->SetActive(isActive);
    SetBoostButton(!isActive);
    if (!isActive && castRayPointDrag) castRayPointDrag->ResetRayCasterTarget();
}

void CarPlateUIControlller::SetTalkSelections(bool isActive) {
    if (carTalkSelections) carTalkSelections->SetActive(isActive);
    SetBoostButton(!isActive);
}

void CarPlateUIControlller::SetBoostButton(bool isActive) {
    if (boostButton) boostButton->SetActive(isActive);
}

void CarPlateUIControlller::SetIDCardData(const CarPlaceCharData& card) {
    if (carIDController) carIDController->OnSetCharItems(card);
}

void CarPlateUIControlller::Button_OnChase_LetGO() {
    GameManager::PlayButtonClick();
    if (policeCarRef) policeCarRef->OnLetGOCarChase();
}

void CarPlateUIControlller::Button_OnChase_PullOver() {
    GameManager::PlayButtonClick();
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::PullOver);
    if (policeCarRef) policeCarRef->OnPullOverCar();
}

void CarPlateUIControlller::Button_OnChase_Ram() {
    GameManager::PlayButtonClick();
    // While an ad is unresolved, another press only makes the click sound, so one ram cannot be
    // requested twice.
    if (_ramPending) return;
    if (carIDController) carIDController->SetIdPanel(false);
    // Hidden directly, because SetChaseSelections(false) would also bring the boost button back
    // and reset the aim while the payment is still open.
    if (carChaseSelections) carChaseSelections->SetActive(false);
    SetBoostButton(false);
    GameManager* game = GameManager::instance();
    // The grant comes before gold, so a player who holds one spends no gold; it is switched off
    // once used.
    if (game && game->GetButtonState(DailyReward::RewardType::Ram)) {
        RamPaid();
        game->SetButtonState(DailyReward::RewardType::Ram, false);
        return;
    }
    // Gold is the second way to pay; the ad is reached only when there is neither a grant nor
    // enough money.
    if (ramChanger && ramChanger->HasMoney()) {
        ResourceManager::SetGoldCount(-ramChanger->MoneyAmount, "plate_readplate_chase_ram_gold");
        RamPaid();
        return;
    }
    // Set before the ad is requested, because the callback clears it. Set afterwards, it could
    // stay true if the callback ran during the call, and the button would be dead until the next
    // level init.
    _ramPending = true;
    AmplitudeManager::LogAdEvent("get_items", "car_plate", AdTypeParam::Rewarded);
    engine::Ref<CarPlateUIControlller> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (!self) return;
            self->_ramPending = false;
            if (response.isRewardedCompleted) {
                self->RamPaid();
                return;
            }
            // Without a completed ad there is no ram: the card and the choices hidden above come
            // back, so the player can decide again.
            self->ShowCarIDData(true);
            if (auto* toasts = InGameNotiManager::instance())
                toasts->ShowMessage(Localizator::Localize(kTextToolVideoFailed, ""));
        },
        1);
}

void CarPlateUIControlller::RamPaid() {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_10);
    // Restores the card and choices that the ram button hid. This comes before OnCrashCar, so
    // whatever that call does to the UI has the last word.
    ShowCarIDData(true);
    if (policeCarRef) policeCarRef->OnCrashCar();
}

void CarPlateUIControlller::Button_OnTalk_LetGO() {
    GameManager::PlayButtonClick();
    SetTalkSelections(false);
    if (policeCarRef) policeCarRef->OnLetGOTalk();
}

void CarPlateUIControlller::Button_OnTalk_Fine() {
    GameManager::PlayButtonClick();
    SetTalkSelections(false);
    // The slip stays up for kSlipTime, 3 seconds, and only then is it reset and the patrol car
    // told about the ticket. The talk choices are already closed, so their buttons cannot be
    // pressed meanwhile.
    if (pullOverSlipController) pullOverSlipController->ActivateSlip();
    engine::Ref<CarPlateUIControlller> self(this);
    StartCoroutine(MoreUtils::PelkoUtils::RunAfterComplete(&gameObject(), kSlipTime, [self] {
        if (!self) return;
        if (self->pullOverSlipController) self->pullOverSlipController->ResetSlip();
        if (self->policeCarRef) self->policeCarRef->OnTicketTalk();
    }));
}

void CarPlateUIControlller::Button_OnTalk_Arrest() {
    GameManager::PlayButtonClick();
    SetTalkSelections(false);
    if (policeCarRef) policeCarRef->OnArrestTalk();
}
