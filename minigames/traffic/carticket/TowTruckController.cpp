/*
 * Runs one tow from the button tap until the car is gone. A free tow, gold or a finished rewarded
 * video each lead to OnCanTruckTow, which puts the truck at the layout's enter point and tweens it
 * to the car. There the clip plays and its event hangs the car on the hook; a delayed call then
 * sends the truck to the exit, and the end of that drive switches the car off and tells the UI.
 * phase_ records the step for the status line and does not guard the flow.
 */
#include "minigames/traffic/carticket/TowTruckController.h"

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/DelayedCall.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using CopPatrol::StreetCop_UIManager;

namespace {
void ShowCard(bool value) {
    if (auto* card = CarUIIDCard::Instance()) card->SetIDCardHolder(value);
}
// An unset point gives a default pose instead of failing.
MoreUtils::PositionRotationValues WorldPose(const engine::Ref<engine::Transform>& point) {
    if (auto* p = point.Get()) return {p->position(), p->eulerAngles()};
    return {};
}
}  // namespace

void TowTruckController::OnLevelInit() {
    if (!instance_) instance_ = this;
    if (!myAnimator) myAnimator = GetComponent<engine::Animator>();
    if (auto* animator = myAnimator.Get()) {
        // Old handlers go first, so a second OnLevelInit does not leave two of each and run the
        // events twice.
        animator->RemoveEventHandlers(*this);
        engine::Ref<TowTruckController> self(this);
        animator->AddEventHandler(*this, "AnimEvent_OnStickToCar", [self] {
            if (self) self->AnimEvent_OnStickToCar();
        });
        animator->AddEventHandler(*this, "AnimEvent_LeaveCar", [self] {
            if (self) self->AnimEvent_LeaveCar();
        });
    }
}

void TowTruckController::OnLevelReset() {
    // The tweens and the delayed call are stopped together: either one left running could carry an
    // abandoned tow on to OnTowFinished after the reset.
    engine::Tweens::Kill(transform());
    engine::StopDelayedCall(*this, runAfterRoutine);
    lastCarTransform = nullptr;
    _adPending = false;
    phase_ = Phase::Waiting;
}

void TowTruckController::OnDestroy() {
    // Only the registered truck clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (instance_.Get() == this) instance_ = nullptr;
}

void TowTruckController::Button_GetTruckToCar() {
    // The panel closes at the tap, so a tow is ordered once per encounter; while its video is asked
    // for nothing else can be ordered.
    if (_adPending) return;
    if (auto* ui = StreetCop_UIManager::Instance()) ui->SetSelections(false, false);
    ShowCard(false);
    auto* game = GameManager::instance();
    // The free tow is tested before gold, so a player who has one is not charged.
    if (game && game->GetButtonState(DailyReward::RewardType::TowCar)) {
        OnCanTruckTow();
        return;
    }
    if (auto* price = towChanger.Get(); price && price->HasMoney()) {
        // The price goes in negated: a MoneyAmount of 50 is passed as -50. HasMoney has been
        // tested just before.
        ResourceManager::SetGoldCount(-price->MoneyAmount, kGoldContext);
        OnCanTruckTow();
        return;
    }
    // Set before the request, so a response that arrives at once can still clear it. Set
    // afterwards, it would stay true and block later taps.
    _adPending = true;
    AmplitudeManager::LogAdEvent("get_items", "car_tow", AdTypeParam::Rewarded);
    engine::Ref<TowTruckController> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (!self) return;
            // Cleared before the result is looked at, so after a failed video the reopened panel
            // accepts a new tap.
            self->_adPending = false;
            if (response.isRewardedCompleted) {
                self->OnCanTruckTow();
                return;
            }
            // Back to the same encounter: no new slot, nothing paid or recorded.
            if (auto* ui = StreetCop_UIManager::Instance()) ui->SetSelections(true, true);
            ShowCard(true);
            if (auto* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(kVideoFailedToastId, ""));
        },
        1);
}

void TowTruckController::OnCanTruckTow() {
    // The camera wired by the scene is preferred, with the global instance as fallback. With
    // neither, the stop pose below is a default one.
    auto* cam = camController.Get();
    if (!cam) cam = CopPatrol::CamController::Instance();
    if (cam) cam->SetCarCharTOTow();
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_9);
    if (auto* dialogs = CopPatrol::NpcDialogController::Instance()) dialogs->SetConversationHolder(false, false, false);
    ShowCard(false);
    const MoreUtils::PositionRotationValues stop = cam ? cam->GetSelectedCarTowTruckPos() : MoreUtils::PositionRotationValues{};
    auto* layout = CopPatrol::StreetCop_LevelManager::Instance();
    const MoreUtils::PositionRotationValues exit = layout ? WorldPose(layout->exitPoint) : MoreUtils::PositionRotationValues{};
    // All three poses are read before the truck moves. The exit is then passed on by value, so the
    // drive out uses the layout that was current when the tow began.
    const MoreUtils::PositionRotationValues enter = layout ? WorldPose(layout->enterPoint) : MoreUtils::PositionRotationValues{};
    // Uses up the free tow; left set, it would make the next one free as well.
    if (auto* game = GameManager::instance()) game->SetButtonState(DailyReward::RewardType::TowCar, false);
    transform().SetPosition(enter.Position);
    transform().SetEulerAngles(enter.Rotation);
    // Leftover tweens must end before the new ones start, or two would move the same transform.
    engine::Tweens::Kill(transform());
    lastCarTransform = nullptr;
    phase_ = Phase::DrivingIn;
    engine::Ref<TowTruckController> self(this);
    engine::Tweens::Move(transform(), stop.Position, enterSpeed);
    // Move and Rotate get the same enterSpeed, and only Rotate reports completion. Giving them
    // different values would let the clip start before the truck has arrived, or well after.
    engine::Tweens::Rotate(transform(), stop.Rotation, enterSpeed).OnComplete([self, exit] {
        if (self) self->OnTowTruckEnter(exit);
    });
}

void TowTruckController::OnTowTruckEnter(MoreUtils::PositionRotationValues exitPosRot) {
    phase_ = Phase::Towing;
    if (auto* animator = myAnimator.Get()) animator->Play(kTowClip);
    engine::StopDelayedCall(*this, runAfterRoutine);
    engine::Ref<TowTruckController> self(this);
    // The departure depends on this delay and not on the clip's end: with a value of 2 the truck
    // leaves 2 after arriving, however long the clip is.
    runAfterRoutine = engine::StartDelayedCall(*this, animationWaitTime, [self, exitPosRot] {
        if (!self) return;
        self->phase_ = Phase::DrivingOut;
        engine::Tweens::Move(self->transform(), exitPosRot.Position, self->exitSpeed);
        engine::Tweens::Rotate(self->transform(), exitPosRot.Rotation, self->exitSpeed).OnComplete([self] {
            if (self) self->OnTowFinished();
        });
    });
}

// The hooked car is switched off, not destroyed, and the UI is told in both cases.
void TowTruckController::OnTowFinished() {
    phase_ = Phase::Waiting;
    if (auto* car = lastCarTransform.Get()) {
        car->gameObject().SetActive(false);
    } else {
        // The clip never hooked the car: still record the tow so the patrol goes on.
        engine::Debug::LogWarning("TowTruckController: the tow clip did not hook the car before the truck left.");
    }
    if (auto* ui = StreetCop_UIManager::Instance()) ui->OnCarTowed();
}

void TowTruckController::AnimEvent_OnStickToCar() {
    auto* cam = CopPatrol::CamController::Instance();
    auto* car = cam ? cam->GetNPCTransform() : nullptr;
    // Stored even when null, which is how OnTowFinished learns that no car was hooked.
    lastCarTransform = car;
    if (car && sphereHolder) car->SetParent(sphereHolder.Get(), true);
}

// A running tow is reported first, then a pending video, then how a tap would be paid for. The
// text is empty when no tow is running and the decision panel is closed.
std::string TowTruckController::StatusLine() const {
    switch (phase_) {
        case Phase::DrivingIn: return "tow truck driving in";
        case Phase::Towing: {
            // Until the clip's event has fired there is no car, and the text is "tow truck
            // hooking". A hooked object without a CarDefinition is reported by its object name.
            const auto* car = lastCarTransform ? lastCarTransform->GetComponent<CarTicket::CarDefinition>() : nullptr;
            if (car) return "tow truck towing the " + car->Look();
            return lastCarTransform ? "tow truck towing " + lastCarTransform->gameObject().name : "tow truck hooking";
        }
        case Phase::DrivingOut: return "tow truck driving out";
        case Phase::Waiting: break;
    }
    if (_adPending) return "tow: waiting for the video";
    auto* ui = StreetCop_UIManager::Instance();
    if (!ui || !ui->GetIsSelectionsActive()) return {};
    auto* game = GameManager::instance();
    // Free, gold, video: the same order as in Button_GetTruckToCar. Change both together, or the
    // line will announce a different payment than the tap makes.
    if (game && game->GetButtonState(DailyReward::RewardType::TowCar)) return "tow: free";
    auto* price = towChanger.Get();
    if (price && price->HasMoney()) return "tow: " + std::to_string(price->MoneyAmount) + " gold";
    return "tow: video";
}
