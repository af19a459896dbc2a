/*
 * Moves the player's camera through a street encounter: it tracks a target while isActive, closes
 * in on a chosen NPC, drives the body search and returns after a let-go or an arrest. FocusOnChar
 * stores the NPC and the pose to come back to, and Arrive opens the talk or decision. Later steps
 * are started by buttons and chained through tween completions and delayed calls, which look
 * selectedNpc up again when they run. Two returns end in EndOfEncounter, which decides between
 * finishing the level and walking on; a runner's arrest ends the game instead. One delayed call,
 * tempRoutine, serves the arrest and car-ticket steps, so starting one cancels the other.
 */
#include "minigames/traffic/streetcop/CamController.h"

#include "core/runtime/BubbleWrap.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routines/DelayedCall.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/math/Mathf.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/CharFindCollider.h"
#include "minigames/traffic/streetcop/ContrabandItemController.h"
#include "minigames/traffic/streetcop/NpcController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;
using ZeltaSDK::QuestEnum;

namespace CopPatrol {

namespace {
void LogQuest(QuestEnum quest) {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(quest);
}
}  // namespace

void CamController::OnLevelInit() {
    instance_ = this;
    mCamera = GetComponent<engine::Camera>();
    ResetCameraFov();
    if (auto* finder = characterFindCollider.Get()) {
        finder->OnLevelInit();
        finder->AssingCamController(this);
    }
    // A call left over from an earlier level would otherwise fire into the new one.
    engine::StopDelayedCall(*this, charOpenUIRoutine);
    engine::StopDelayedCall(*this, tempRoutine);
    if (!characterFindTransform && characterFindCollider) characterFindTransform = characterFindCollider->transform().parent();
    selectedNpc = nullptr;
    selectedContraband = nullptr;
    // The drag object outlives a level once created, so its input is locked here until a search
    // unlocks it.
    if (dragMovement) dragMovement->isInputLocked = true;
    isActive = true;
    if (auto* hands = searchHandsAnimator.Get()) hands->gameObject().SetActive(false);
    isDragMovementActive = false;
    // The rest pose is taken as parent plus local values, which OnLevelReset and the runner's
    // return put back. The focus pose starts out equal to it, so a let-go before any focus still
    // has somewhere to go.
    startParent = transform().parent();
    startPos = transform().localPosition();
    startRot = transform().localRotation();
    focusPos = startPos;
    focusRot = startRot;
    if (auto* root = StreetCop_GameManager::Instance()) levelRef = root->GetCurrentLevelManagerTransform();
}

void CamController::OnLevelReset() {
    isActive = false;
    ResetCameraFov();
    engine::StopDelayedCall(*this, charOpenUIRoutine);
    engine::StopDelayedCall(*this, tempRoutine);
    // Running tweens have to die before the pose is restored, or they would go on moving the
    // camera away from it.
    engine::Tweens::Kill(transform());
    if (auto* finder = characterFindCollider.Get()) finder->OnLevelReset();
    isDragMovementActive = false;
    // The parent comes first because the stored position and rotation are local to it.
    transform().SetParent(startParent.Get(), true);
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(startRot);
}

void CamController::OnDestroy() {
    // Cleared only while it still points here, so destroying an old camera does not unregister a
    // newer one.
    if (instance_.Get() == this) instance_ = nullptr;
}

void CamController::Update() {
    if (isActive) {
        if (auto* finder = characterFindTransform.Get(); finder && verticalTrackedObject)
            finder->LookAt(verticalTrackedObject->position());
        if (auto* target = trackedObject.Get()) {
            engine::Vector3 toTarget = target->position() - transform().position();
            const engine::Vector3 dir = toTarget.magnitude() < 1e-5f ? engine::Vector3::zero : toTarget.normalized();
            // Turns a share of the way each frame: a trackSpeed of 5 at 0.02 s gives 0.1. The
            // clamp keeps a long frame from overshooting the target.
            const engine::Vector3 forward =
                engine::Vector3::Lerp(transform().forward(), dir, engine::Mathf::Clamp01(trackSpeed * engine::Time::deltaTime()));
            // Opposite directions can cancel out, as (0,0,1) and (0,0,-1) do at a share of 0.5. No
            // rotation can be made from a zero vector, so the old one is kept for that frame.
            if (forward.magnitude() > 1e-5f) transform().SetRotation(engine::Quaternion::LookRotation(forward));
        }
        if (auto* marker = markerRtra.Get(); marker && mCamera && verticalTrackedObject) {
            // The offset is added in world space before projecting, so the marker stays above the
            // object at any distance. Depth is dropped, as the marker lives on the screen.
            const engine::Vector3 screen =
                mCamera->WorldToScreenPoint(verticalTrackedObject->position() + engine::Vector3{0.0f, upPositioner, 0.0f});
            marker->SetPosition({screen.x, screen.y, 0.0f});
        }
    }
    // Kept outside the isActive test because focusing on an NPC clears isActive, and the search
    // happens while it is clear.
    if (isDragMovementActive && dragMovement) {
        dragMovement->MyUpdate();
        if (auto* hands = searchHandsAnimator.Get()) hands->SetBool("SetSearch", dragMovement->IsInputDown());
    }
}

void CamController::FixedUpdate() {
    if (isDragMovementActive && dragMovement) dragMovement->MyFixedUpdate();
}

NpcControllerBase* CamController::GetCurrentNpc() const { return selectedNpc.Get(); }

bool CamController::GetCriminal() const {
    auto* npc = selectedNpc.Get();
    return npc && npc->IsCriminal();
}

void CamController::SetContraband(ContrabandItemController* item) { selectedContraband = item; }

void CamController::ResetCameraFov() {
    if (auto* root = StreetCop_GameManager::Instance())
        if (auto* cam = root->levelCam.Get()) cam->SetFieldOfView(60.0f);
    if (auto* cam = mCamera.Get()) cam->SetFieldOfView(60.0f);
}

void CamController::DetachReAttachParent(bool toStart) {
    // Only true has an effect; false leaves the parent as it is.
    if (toStart) transform().SetParent(startParent.Get(), true);
}

// Walks from the camera towards the raised point on the NPC, but measures the length on the
// ground. With c at the origin, npc (0,0,4), upOffset 3 and offset 1, the ground distance is 4 and
// the direction (0,0.6,0.8), so the camera goes 3 units to (0,1.8,2.4). An offset larger than the
// ground distance gives a point behind the camera.
engine::Vector3 CamController::FocusTarget(engine::Vector3 c, engine::Vector3 npc, float upOffset, float offset) {
    const engine::Vector3 a = npc + engine::Vector3{0.0f, upOffset, 0.0f};
    const engine::Vector3 flat{npc.x - c.x, 0.0f, npc.z - c.z};
    const float d = flat.magnitude();
    const engine::Vector3 toA = a - c;
    const engine::Vector3 u = toA.magnitude() < 1e-5f ? engine::Vector3::zero : toA.normalized();
    return c + u * (d - offset);
}

void CamController::FocusOnChar(NpcControllerBase* npc) {
    isActive = false;
    selectedNpc = npc;
    if (auto* root = StreetCop_GameManager::Instance()) root->SendTutorialArrowToNext();
    // Recorded before the camera changes parent. The let-go and arrest returns attach it to the
    // start parent again and tween to these local values.
    focusPos = transform().localPosition();
    focusRot = transform().localRotation();
    LogQuest(QuestEnum::QuestID_29);
    if (!npc) return;
    // A car only gets its turn call here: the camera does not move and Arrive is not scheduled.
    if (npc->isCar) {
        npc->TurnChar();
        return;
    }
    // The approach is computed in world space, so the camera leaves its usual parent and is not
    // carried along by it during the move.
    transform().SetParent(levelRef.Get(), true);
    const engine::Vector3 c = transform().position();
    const engine::Vector3 p = npc->transform().position();
    const engine::Vector3 target = FocusTarget(c, p, focusUpOffset, distanceOffset);
    const engine::Vector3 look = p + engine::Vector3{0.0f, focusUpOffset, 0.0f} - c;
    // Looking at a point the camera already occupies has no direction, so the current rotation is
    // kept.
    const engine::Quaternion rotation =
        look.magnitude() < 1e-5f ? transform().rotation() : engine::Quaternion::LookRotation(look, engine::Vector3::up);
    engine::Tweens::Move(transform(), target, movementTime).SetDelay(kFocusDelay);
    engine::Tweens::Rotate(transform(), rotation, movementTime).SetDelay(kFocusDelay);
    engine::StopDelayedCall(*this, charOpenUIRoutine);
    engine::Ref<CamController> self(this);
    // Waits for the tweens' delay plus their length, so Arrive runs as the camera gets there. The
    // Ref covers a camera destroyed in the meantime.
    charOpenUIRoutine = engine::StartDelayedCall(*this, movementTime + kFocusDelay, [self] {
        if (self) self->Arrive();
    });
}

void CamController::OpenDecisionUnderNpc() {
    // Hanging the camera under the NPC makes it follow whatever movement the NPC makes during the
    // decision.
    if (auto* npc = selectedNpc.Get()) transform().SetParent(&npc->transform(), true);
    if (auto* ui = streetCop_UIManager.Get()) ui->SetSelections(true, false);
}

void CamController::Arrive() {
    auto* npc = selectedNpc.Get();
    if (!npc) {
        // The walk must not stay stopped: return as after a let-go.
        engine::Debug::LogError(kNpcMissingError);
        SetToLetGo();
        return;
    }
    npc->OnCamFocused();
    auto* ui = streetCop_UIManager.Get();
    engine::Ref<CamController> self(this);
    // An isVIDEO NPC holds the decision back until its UI calls back. An isRemaining one gets only
    // its talk here and goes on in OnRemainingVipSelectionsFinished. All others go straight to the
    // decision.
    if (npc->isVIDEO) {
        if (ui) ui->SetVipUI([self] {
            if (self) self->OpenDecisionUnderNpc();
        });
    } else if (npc->isRemaining) {
        if (ui) ui->SetRemainingVipTalk();
    } else {
        OpenDecisionUnderNpc();
    }
}

void CamController::OnOpenTalk() {
    if (auto* npc = selectedNpc.Get()) npc->OnStartTalk();
}

void CamController::SetToSearchSuspect() {
    if (auto* hands = searchHandsAnimator.Get()) hands->gameObject().SetActive(true);
    if (auto* npc = selectedNpc.Get()) {
        npc->SetOutline(false);
        npc->SetToSearch();
    }
    // The place to return to from the close-up; OnContrabandBarFilled moves back to it in world
    // space.
    talkPositionRef = transform().position();
    engine::Ref<CamController> self(this);
    engine::Tweens::Move(transform(), talkPositionRef + transform().forward() * handCloseupDistance, kSearchMove).OnComplete([self] {
        if (!self) return;
        if (!self->dragMovement) {
            // The first search of the scene fixes the ranges; later ones reuse them.
            const engine::Vector3 p = self->transform().localPosition();
            // The range is centred sideways but runs only downwards from the close-up height. With
            // x 0.5 and searchXOffset 0.3 it spans 0.2 to 0.8; with y 1.5 and minY 0.4 it spans
            // 1.1 to 1.5.
            self->dragMovement = std::make_unique<MoreUtils::DragMovement>(
                &self->transform(), p.x - self->searchXOffset, p.x + self->searchXOffset, p.y - self->minY, p.y, 100.0f, 3.0f,
                MoreUtils::DragMovement::MovementType::XY);
            self->dragMovement->isNegatedX = true;
        }
        // Dragging, input and the finder's search mode start only once the close-up is reached, so
        // the player's drag does not compete with the tween for the camera's position.
        self->isDragMovementActive = true;
        self->dragMovement->isInputLocked = false;
        if (auto* finder = self->characterFindCollider.Get()) {
            finder->SetIsOnNPCState(false);
            finder->SetOnSearch(true);
        }
    });
}

void CamController::OnContrabandBarFilled() {
    // Dragging stops first, since it would otherwise keep moving the camera during the way back.
    isDragMovementActive = false;
    if (auto* finder = characterFindCollider.Get()) finder->SetOnSearch(false);
    // With the camera as parent, the found item travels back with it and stays in view.
    if (auto* item = selectedContraband.Get()) item->ChangeObjectToParent(transform());
    if (auto* hands = searchHandsAnimator.Get()) hands->gameObject().SetActive(false);
    if (auto* ui = streetCop_UIManager.Get()) ui->SetContrabandBar(false, "");
    engine::Ref<CamController> self(this);
    // The choice of what to do with the find appears only when the camera is back at its talk
    // position.
    engine::Tweens::Move(transform(), talkPositionRef, kItemFoundReturn).OnComplete([self] {
        if (self && self->streetCop_UIManager) self->streetCop_UIManager->SetSearchContrabandSelections();
    });
}

void CamController::CloseContraband() {
    if (auto* finder = characterFindCollider.Get()) finder->OnContrabandExit();
    // A find already made is closed itself; without one the NPC is told to close its own. The
    // reference is then dropped so that the next encounter cannot close this item again.
    if (auto* item = selectedContraband.Get())
        item->CloseObject();
    else if (auto* npc = selectedNpc.Get())
        npc->CloseContraband();
    selectedContraband = nullptr;
}

void CamController::StopSearchDrag() {
    isDragMovementActive = false;
    if (auto* hands = searchHandsAnimator.Get()) hands->gameObject().SetActive(false);
}

// Reached when the camera is back from a let-go or a non-runner's arrest. It copes with a null
// NPC, because Arrive sends a missing one through the let-go.
void CamController::EndOfEncounter(bool afterArrest) {
    auto* npc = selectedNpc.Get();
    auto* finder = characterFindCollider.Get();
    // The last NPC ends the level whichever way the encounter went: the success panel is
    // requested, and neither the officer nor isActive is switched on again.
    if (npc && npc->isLastNPC) {
        if (auto* game = GameManager::instance())
            game->ShowSuccessPanel(StreetCop_UIManager::GetSuccessAmount(), kLastNpcPanelDelay);
        if (finder) {
            finder->OnCharArrestNLetgo();
            finder->SetOnSearch(false);
        }
        selectedNpc = nullptr;
        return;
    }
    // After an arrest the officer stays stopped until the interstitial calls back;
    // OnArrestNotRunnerContinue then does the resuming.
    if (afterArrest) {
        engine::Ref<CamController> self(this);
        ZeltaSDK::AdManager::ShowIntersititial(
            true,
            [self] {
                if (self) self->OnArrestNotRunnerContinue();
            },
            false, false);
        return;
    }
    if (auto* officer = CharController::Instance()) {
        officer->SetSpeedStatus(2);
        officer->SetActive(true);
    }
    if (finder) {
        finder->OnNPCExit();
        finder->OnCharArrestNLetgo();
    }
    isActive = true;
}

void CamController::SetToLetGo() {
    if (dragMovement) dragMovement->isInputLocked = true;
    StopSearchDrag();
    transform().SetParent(startParent.Get(), true);
    if (auto* npc = selectedNpc.Get()) npc->SetToIdle();
    CloseContraband();
    // Has to come before the two return tweens: it clears a focus or search move still running,
    // and placed after them it would kill the return itself.
    engine::Tweens::Kill(transform());
    engine::Ref<CamController> self(this);
    engine::Tweens::LocalMove(transform(), focusPos, kLetGoReturn).OnComplete([self] {
        if (self) self->EndOfEncounter(false);
    });
    engine::Tweens::LocalRotate(transform(), focusRot, kLetGoReturn);
}

// Returns true for a runner, whose chase follows, and false for an arrest made on the spot.
bool CamController::SetToArrest() {
    if (dragMovement) dragMovement->isInputLocked = true;
    isActive = false;
    LogQuest(QuestEnum::QuestID_2);
    CloseContraband();
    auto* npc = selectedNpc.Get();
    if (npc && npc->isrunner) {
        StopSearchDrag();
        npc->SetToRunStart();
        transform().SetParent(startParent.Get(), true);
        engine::Ref<CamController> self(this);
        // A runner's return aims at the start pose, not the focus pose, because the walk does not
        // resume: the game's end is requested when the camera gets there.
        engine::Tweens::LocalMove(transform(), startPos, kRunnerReturn).OnComplete([self] {
            if (!self) return;
            self->transform().SetParent(self->startParent.Get(), true);
            // The pose is written once more so that it is exact before the end of the game is
            // requested.
            self->transform().SetLocalPosition(self->startPos);
            self->transform().SetLocalRotation(self->startRot);
            if (auto* game = GameManager::instance()) game->RequestEndGame(true);
            // The stored flag lets this tutorial event go out only the first time.
            if (!DataModel::FtueStreetCopEndGameSelected().Value()) {
                DataModel::FtueStreetCopEndGameSelected().SetValue(true);
                AmplitudeManager::SendFTUEEvent(3, "Street Cop Gameplay", 2, "streetcop_end_game_select", true);
            }
        });
        engine::Tweens::LocalRotate(transform(), startRot, kRunnerReturn);
        return true;
    }
    engine::Ref<CamController> self(this);
    BubbleWrap::Execute([self] {
        if (self) self->ArrestNotRunner();
    });
    // Someone caught on the spot counts as captured at once. A wanted runner is not recorded here,
    // as the jump can still fail; SetToJumpCatch does it.
    if (npc && npc->isWanted)
        if (auto* game = GameManager::instance()) game->SetWantedPersonCaptured(npc->wantedID);
    return false;
}

// Cuffs go on first, and the removal follows after kCuffsToRemoval. The NPC is fetched again
// inside the delayed call, since it may have gone by then.
void CamController::ArrestNotRunner() {
    auto* npc = selectedNpc.Get();
    if (npc) npc->OnHandCuffs();
    engine::StopDelayedCall(*this, tempRoutine);
    engine::Ref<CamController> self(this);
    tempRoutine = engine::StartDelayedCall(*this, kCuffsToRemoval, [self] {
        if (!self) return;
        if (auto* n = self->selectedNpc.Get()) n->SendCartMoverCop();
        self->StopSearchDrag();
        // The focus pose is local to the start parent, so the camera is attached there before
        // tweening back to it.
        self->transform().SetParent(self->startParent.Get(), true);
        engine::Tweens::LocalMove(self->transform(), self->focusPos, kRemovalReturn).OnComplete([self] {
            if (self) self->EndOfEncounter(true);
        });
        engine::Tweens::LocalRotate(self->transform(), self->focusRot, kRemovalReturn);
    });
}

void CamController::OnArrestNotRunnerContinue() {
    if (auto* officer = CharController::Instance()) {
        officer->SetSpeedStatus(2);
        officer->SetActive(true);
    }
    // Needs the NPC still selected, which is why selectedNpc is cleared at the very end.
    if (auto* npc = selectedNpc.Get()) npc->SetPartner();
    if (auto* finder = characterFindCollider.Get()) {
        finder->OnNPCExit();
        finder->OnCharArrestNLetgo();
    }
    isActive = true;
    selectedNpc = nullptr;
}

void CamController::OnRemainingVipSelectionsFinished() {
    // With the NPC gone there is nobody to decide about, so the encounter closes as a let-go and
    // the walk can go on.
    if (!selectedNpc) {
        SetToLetGo();
        return;
    }
    engine::Ref<CamController> self(this);
    if (auto* ui = streetCop_UIManager.Get())
        ui->SetRemainingVipUI([self] {
            if (!self) return;
            if (auto* npc = self->selectedNpc.Get()) self->transform().SetParent(&npc->transform(), true);
            if (auto* panels = self->streetCop_UIManager.Get()) {
                panels->SetArrestPanel(true);
                panels->SetRemainingPanel(false);
            }
        });
}

// Takes the camera off the NPC it was hung under for the decision.
void CamController::OnRemainingArrestButtonsPressed() { transform().SetParent(startParent.Get(), true); }

void CamController::RemainingArrestRePos() {
    auto* npc = selectedNpc.Get();
    if (!npc) return;
    npc->SetPartner();
    // The extra step exists only on NpcController; NPCs of other types stop at SetPartner.
    if (auto* pedestrian = dynamic_cast<NpcController*>(npc)) pedestrian->OnRemainingArrest();
}

// Steps back from wherever the camera is now: a local z of 2.0 goes to 1.1 and a y of 1.6 to 1.0.
// The two axes are tweened separately, leaving x alone.
void CamController::MoveBack() {
    const engine::Vector3 p = transform().localPosition();
    engine::Tweens::LocalMoveZ(transform(), p.z - 0.9f, 0.5f);
    engine::Tweens::LocalMoveY(transform(), p.y - 0.6f, 0.5f);
}

void CamController::OnContinueRunPressed() {
    if (auto* npc = selectedNpc.Get()) npc->SetToRun();
}

// Cuts straight to the cinematic pose without a tween, and does so even when no NPC is selected. A
// wanted runner counts as captured only here, once the jump has caught them.
void CamController::SetToJumpCatch() {
    transform().SetLocalPosition(cinematicCamPos);
    transform().SetLocalEulerAngles(cinematicCamRot);
    auto* npc = selectedNpc.Get();
    if (!npc) return;
    npc->OnJumpCatched();
    if (npc->isWanted)
        if (auto* game = GameManager::instance()) game->SetWantedPersonCaptured(npc->wantedID);
}

void CamController::SetToJumpFail() {
    if (auto* npc = selectedNpc.Get()) npc->OnJumpEscaped();
    transform().SetLocalPosition(cinematicCamPos);
    transform().SetLocalEulerAngles(cinematicCamRot);
}

void CamController::CameraShake() {
    // Remembered before the shake and written back when it completes, so repeated shakes cannot
    // add up to a drift.
    const engine::Vector3 rest = transform().localPosition();
    engine::Ref<CamController> self(this);
    engine::Tweens::ShakePosition(transform(), 0.1f, 0.15f, 10, 90.0f, false, true).OnComplete([self, rest] {
        if (self) self->transform().SetLocalPosition(rest);
    });
}

// ---- car-ticket steps ----

void CamController::Button_OnActiveSlip() {
    // The decision is taken at the tap: the panel must not take a second one while the driver talks.
    if (auto* ui = streetCop_UIManager.Get()) ui->SetSelections(false, false);
    auto* npc = selectedNpc.Get();
    // Without a character in the car there is nobody to offer money, so the ticket is written at
    // once.
    if (!npc || !npc->isContainChar) {
        OpenTicketSlip();
        return;
    }
    if (auto* driver = npc->carCharAnimator.Get()) MoveToCarChar(driver);
    engine::StopDelayedCall(*this, tempRoutine);
    engine::Ref<CamController> self(this);
    // The wait is as long as the camera's move in MoveToCarChar, so the money panel opens as the
    // close-up is reached.
    tempRoutine = engine::StartDelayedCall(*this, kDriverTalk, [self] {
        if (self && self->streetCop_UIManager) self->streetCop_UIManager->OpenCarMoneyPanel();
    });
}

void CamController::MoveToCarChar(engine::Animator* driver) {
    engine::Tweens::Move(transform(), transform().position() + transform().forward() * kDriverCloseIn, kDriverTalk);
    if (driver) driver->SetTrigger("Talk_Suprised");
}

// Shared by the direct fine and by declined money. The slip stays out for kSlipTime and is reset
// before the level is told that the ticket was given. Starting this cancels whatever tempRoutine
// was waiting for.
void CamController::OpenTicketSlip() {
    if (auto* slip = pullOverSlipController.Get()) slip->ActivateSlip();
    if (auto* npc = selectedNpc.Get()) npc->SetOutline(false);
    LogQuest(QuestEnum::QuestID_18);
    LogQuest(QuestEnum::QuestID_21);
    engine::StopDelayedCall(*this, tempRoutine);
    engine::Ref<CamController> self(this);
    tempRoutine = engine::StartDelayedCall(*this, kSlipTime, [self] {
        if (!self) return;
        if (auto* slip = self->pullOverSlipController.Get()) slip->ResetSlip();
        if (auto* root = StreetCop_GameManager::Instance()) root->OnGiveTicketPressed();
    });
}

void CamController::CloseMoneyPanel() {
    if (auto* ui = streetCop_UIManager.Get())
        if (auto* panel = ui->panelMoneySelect.Get()) panel->SetActive(false);
}

void CamController::Button_OnAcceptMoney() {
    CloseMoneyPanel();
    GameManager::PlayButtonClick();
    auto* npc = selectedNpc.Get();
    if (npc && npc->carCharAnimator) {
        npc->carCharAnimator->SetTrigger("Talk_Laugh");
        npc->carCharAnimator->SetTrigger("Money_given");
        npc->SetOutline(false);
    }
    engine::StopDelayedCall(*this, tempRoutine);
    engine::Ref<CamController> self(this);
    // The car drives off only after the hand-over animation has had its time, and the level hears
    // of the accepted money after that.
    tempRoutine = engine::StartDelayedCall(*this, kMoneyHandOver, [self] {
        if (!self) return;
        if (auto* n = self->selectedNpc.Get()) n->MoveOutsideOfView();
        if (auto* root = StreetCop_GameManager::Instance()) root->OnAcceptMoneyPressed();
    });
}

void CamController::Button_OnDeclineMoney() {
    CloseMoneyPanel();
    auto* npc = selectedNpc.Get();
    if (npc && npc->carCharAnimator) npc->carCharAnimator->Play("A_Suprised");
    GameManager::PlayButtonClick();
    // Turning the money down leads to the same ticket as an ordinary fine.
    OpenTicketSlip();
}

// Also switches the NPC's outline off, so it is more than a getter. Without an NPC it returns
// default values.
MoreUtils::PositionRotationValues CamController::GetSelectedCarTowTruckPos() {
    auto* npc = selectedNpc.Get();
    if (!npc) return {};
    npc->SetOutline(false);
    return npc->towTruckPosRot;
}

engine::Transform* CamController::GetNPCTransform() const {
    auto* npc = selectedNpc.Get();
    return npc ? &npc->transform() : nullptr;
}

void CamController::SetCarCharTOTow() {
    // The cast gives null both for no selection and for an NPC that is not a CarDefinition, and in
    // either case nothing happens.
    if (auto* car = dynamic_cast<CarTicket::CarDefinition*>(selectedNpc.Get())) car->OnTowCarCamera(transform());
}

}  // namespace CopPatrol
