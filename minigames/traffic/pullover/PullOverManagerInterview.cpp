// PullOverManager: stage two, the interview at the stopped car's window and the sequences behind
// each choice. Each sequence ends in the judgement (PullOverRules) through ApplyVerdict.
#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "flow/game/GameManager.h"
#include "engine/tween/Tweens.h"
#include "minigames/shared/handsearch/HandDragSearch.h"
#include "minigames/traffic/pullover/Driver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverDialogController.h"
#include "minigames/traffic/pullover/PullOverDizzyMeter.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/pullover/PullOverUIController.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"

using ZeltaSDK::DataModel;
using ZeltaSDK::QuestEnum;

namespace Levels::PullOver {

namespace {
using engine::Vector3;
using Choice = PullOverRules::Choice;

// May be null, so callers test the result before playing a sound.
ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }
void MaleNo() {
    if (auto* s = Sound()) s->PlayRandom(ZeltaSDK::WhichSound::MaleNo);
}
void LogQuest(QuestEnum quest) {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(quest);
}
}  // namespace

// The cut scene starts first and the scene is switched 1 s later behind it. Without a stopped car
// the sequence ends there and the stage-two buttons are not brought up.
void PullOverManager::StartSecondStage() {
    if (UIController) UIController->PlayCutScene();
    engine::Ref<PullOverManager> self(this);
    After(1.0f, [self] {
        if (!self) return;
        PullOverCar* car = self->stageTwoDriver.Get();
        if (!car) return;
        car->OpenDriver();
        if (self->selectedCarAnimator) self->selectedCarAnimator->Play("Idle");
        if (engine::Transform* police = self->policeCar.Get()) {
            // A fixed pose beside the stopped car; StartTurn puts the police car back at
            // policeCarTransform for the next turn.
            police->SetLocalEulerAngles({0, 114.4f, 0});
            police->SetLocalPosition({-11.72f, -1.24f, 4.72f});
        }
        // Must come before CharLookCamera, which is given the position of the interview camera
        // that this call has just moved to the car.
        self->SetStageTwoCamera();
        car->OpenWindow();
        if (PullOverCharacter* character = self->StoppedCharacter()) {
            character->CharInCar();
            if (engine::Camera* cam = self->Cam(1)) character->CharLookCamera(cam->transform().position());
            character->TurnHeadToPolice();
        }
        Driver* driver = car->GetDriver();
        const int32_t line = driver ? driver->GetDialogID : 0;
        // The closing time is passed but has no effect for a driver, since ShowDialogs uses it
        // only for the officer's bubble.
        if (self->dialogController)
            self->dialogController->ShowDialogs(Localizator::Localize(line, ""), true, self->talkingBubbleDelayTimings[0],
                                                self->talkingBubbleDelayTimings[1]);
        if (auto* s = Sound()) s->PlayRandomSeries(ZeltaSDK::WhichSound::Talk, 1.0f);
        // With the default timings the bubble opens 0.5 s after the switch and the buttons come at
        // 1.0 + 0.5 = 1.5 s, so the line is on show before a choice can be made.
        self->After(self->talkingBubbleDelayTimings[2] + self->talkingBubbleDelayTimings[3], [self] {
            if (self && self->UIController) self->UIController->Activate_StageTwoButtons(true);
        });
    });
}

void PullOverManager::SetStageTwoCamera() {
    if (engine::Camera* radar = Cam(0)) radar->gameObject().SetActive(false);
    engine::Camera* interview = Cam(1);
    if (!interview) return;
    interview->gameObject().SetActive(true);
    // The pose belongs to the car and is applied as a local one, so each car can frame its own
    // driver.
    if (stageTwoDriver) stageTwoDriver->camPosition.ApplyLocal(interview->transform());
}

// ---- fine ---------------------------------------------------------------------------------------

void PullOverManager::FineTicket() {
    // The verdict is applied first, and the driver's shock and voice follow whether the fine was
    // right or wrong. An accepted fine leaves the turn running, so the interview can go on to
    // another choice.
    ApplyVerdict(Choice::Fine);
    if (PullOverCharacter* character = StoppedCharacter()) character->PlayFaceAnimation("Shock");
    MaleNo();
}

void PullOverManager::SlipToDriver() {
    if (!_slipController) return;
    _slipController->gameObject().SetActive(true);
    _slipController->ActivateSlip();
}

void PullOverManager::CloseFineTicker() {
    // Ends the shocked look that FineTicket started, also when the fine has lost the turn.
    if (PullOverCharacter* character = StoppedCharacter()) character->PlayFaceAnimation("Idle");
    // A wrong fine has ended the turn; its panel is on its way instead.
    if (_turnEnded) return;
    if (UIController) UIController->Activate_StageTwoButtons(false);
}

// ---- alcohol test -------------------------------------------------------------------------------

void PullOverManager::AlcoholMeter() {
    LogQuest(QuestEnum::QuestID_26);
    if (PullOverCharacter* character = StoppedCharacter()) character->PlayFaceAnimation("Shock");
    MaleNo();
    engine::Ref<PullOverManager> self(this);
    After(0.3f, [self] {
        if (self) self->StartAlcoholProcess();
    });
}

void PullOverManager::StartAlcoholProcess() {
    // Records which check was made last. SetArrestScene reads it to pick the choice to judge, and
    // a later WeedSearch replaces it.
    currentProcedure = CurrentProcedure::DizzyMeter;
    if (dizzyMeterController) dizzyMeterController->OpenDizzyMeter();
    CamFowAnimation(4.0f);
    engine::Ref<PullOverManager> self(this);
    // The meter normally waits for the driver's head to reach its pose. Without a character there
    // is nothing to wait for, and MoveDizzyMeter goes straight on to the result so that the
    // buttons still open.
    if (PullOverCharacter* character = StoppedCharacter())
        character->HeadToAlcoholMeter([self] {
            if (self) self->MoveDizzyMeter();
        });
    else
        MoveDizzyMeter();
}

void PullOverManager::CamFowAnimation(float delayDuration) {
    engine::Camera* cam = nullptr;
    // Takes the first active camera in the order interview, search, fallback; the radar at index 0
    // is left out.
    for (size_t i : {1u, 2u, 3u})
        if (engine::Camera* c = Cam(i); c && c->gameObject().activeInHierarchy()) {
            cam = c;
            break;
        }
    if (!cam) return;
    // This value is both the start of the zoom and what it returns to, so the call belongs at a
    // moment when no earlier zoom is still running on the camera.
    const float f = cam->fieldOfView();
    engine::Ref<engine::Camera> ref(cam);
    auto setter = [ref](float v) {
        if (ref) ref->SetFieldOfView(v);
    };
    auto getter = [ref] { return ref ? ref->fieldOfView() : 0.0f; };
    // Narrows the view by 14 percent: 60 degrees lose 60 / 7.142857 = 8.4 and become 51.6.
    engine::Tweens::To(getter, setter, f - f / 7.142857f, 0.6f).SetTarget(*cam);
    // The delay counts from the call, not from the end of the zoom in. It must be longer than 0.6
    // s or both tweens would write the field of view at once; the alcohol test passes 4 s.
    engine::Tweens::To(getter, setter, f, 0.85f).SetDelay(delayDuration).SetTarget(*cam);
}

void PullOverManager::MoveDizzyMeter() {
    PullOverDizzyMeter* meter = dizzyMeterController.Get();
    PullOverCharacter* character = StoppedCharacter();
    engine::Ref<PullOverManager> self(this);
    // Without a meter, a character or a mouth to aim at, the movement is skipped but the result is
    // still shown, because AnalyserColorChange is what opens the next buttons.
    if (!meter || !character || !character->GetMouthTransform()) {
        AnalyserColorChange();
        return;
    }
    engine::Transform* mouth = character->GetMouthTransform();
    // The offset is added along the world axes and does not turn with the head. On arrival at 0.5
    // s the first blow sounds and the driver breathes out.
    meter->MovementAnimaiton(mouth->position() + Vector3{0.2025f, 0.0278f, -0.0226f}, mouth->eulerAngles(), [self] {
        if (!self) return;
        if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::Blow, 0.15f);
        if (PullOverCharacter* c = self->StoppedCharacter()) c->PlayFaceAnimation("Exale");
    });
    // Started in the same moment as the move to the mouth and held back by its own 3 s delay. The
    // head turns back as the meter leaves at 3.0 s, and the result comes when it is home at 3.5 s.
    meter->LocalMovementAnimaiton(
        [self] {
            if (self)
                if (PullOverCharacter* c = self->StoppedCharacter()) c->HeadToNormal();
        },
        [self] {
            if (self) self->AnalyserColorChange();
        });
    // The second blow falls 1.5 s after the meter arrives and 1 s before it leaves.
    After(2.0f, [] {
        if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::Blow, 0.15f);
    });
}

void PullOverManager::AnalyserColorChange() {
    PullOverCharacter* character = StoppedCharacter();
    // Only a drunkness of exactly 1.0 shows red; 0.5 gives green, and so does a missing character.
    const bool drunk = character && character->GetDrunkess() == 1.0f;
    if (PullOverDizzyMeter* meter = dizzyMeterController.Get()) {
        meter->SetActiveness(true);
        meter->PlayAnimation(drunk);
        engine::Ref<PullOverDizzyMeter> meterRef(meter);
        if (gameObject().activeInHierarchy())
            After(1.0f, [meterRef, drunk] {
                if (meterRef) meterRef->OpenStaticAnimation(drunk);
            });
    }
    if (auto* s = Sound()) s->Play(ZeltaSDK::WhichSound::AlkolMetreSonucs);
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Warning);
    if (UIController) UIController->OpenDizzyMeterButtons();
}

// ---- search -------------------------------------------------------------------------------------

void PullOverManager::WeedSearch() {
    // Set here, before the search begins, so that an arrest from now on is judged as
    // ArrestAfterSearch even if an alcohol test came first.
    currentProcedure = CurrentProcedure::HandSearching;
    if (PullOverCharacter* character = StoppedCharacter()) character->PlayFaceAnimation("Shock");
    if (dizzyMeterController) dizzyMeterController->SetActiveness(false);
    MaleNo();
    // The officer's bubble opens at once and begins to shrink 2 s later, just as the cut scene
    // starts. HandSearch then changes the scene at 2.5 s, half a second into the cut scene.
    if (dialogController) dialogController->ShowDialogs(Localizator::Localize(kTextOfficerLine, ""), false, 0.0f, 2.0f);
    engine::Ref<PullOverManager> self(this);
    After(2.0f, [self] {
        if (self && self->UIController) self->UIController->PlayCutScene();
    });
    After(2.5f, [self] {
        if (self) self->HandSearch();
    });
}

void PullOverManager::HandSearch() {
    PullOverCharacter* character = StoppedCharacter();
    if (character) {
        character->SearchDriver();
        character->OpenWeapon();
        engine::Transform& t = character->transform();
        t.SetLocalEulerAngles({0, 90, 0});
        const Vector3 p = t.localPosition();
        // x is a step from the current place while y is set outright, so a second run would push
        // the driver another 0.936 along.
        t.SetLocalPosition({p.x + 0.936f, -1.45f, p.z});
    }
    engine::Camera* interview = Cam(1);
    engine::Camera* search = Cam(2);
    // Read before the cameras are swapped: the search camera keeps its own position but looks the
    // way the interview camera did.
    const engine::Quaternion look = interview ? interview->transform().rotation() : engine::Quaternion::identity;
    if (interview) interview->gameObject().SetActive(false);
    if (search) {
        search->gameObject().SetActive(true);
        search->transform().SetRotation(look);
    }
    if (dragSearch) {
        // Taken after the driver has been moved, so the hand starts beside the new place.
        const Vector3 from = character ? character->transform().position() : Vector3::zero;
        dragSearch->StartHand(from + Vector3{1.0484f, 2.1483f, 0.0297f});
    }
}

// ---- arrest -------------------------------------------------------------------------------------

void PullOverManager::DriveOff(float delay, std::function<void()> then) {
    engine::Ref<PullOverManager> self(this);
    After(delay, [self, then] {
        if (!self) return;
        PullOverCar* car = self->stageTwoDriver.Get();
        PullOverCharacter* character = self->StoppedCharacter();
        if (car) engine::Tweens::MoveZ(car->transform(), car->transform().position().z - 8.0f, 1.0f);
        if (!character) {
            if (then) then();
            return;
        }
        engine::Tweens::MoveZ(character->transform(), character->transform().position().z - 8.0f, 1.0f).OnComplete([then] {
            if (then) then();
        });
    });
}

void PullOverManager::ArrestDriverAlcohol() {
    if (dialogController) dialogController->ShowDialogs(Localizator::Localize(kTextOfficerLine, ""), false, 0.0f, 1.3f);
    PullOverCharacter* character = StoppedCharacter();
    if (character) character->PlayFaceAnimation("Shock");
    MaleNo();
    if (dizzyMeterController) dizzyMeterController->SetActiveness(false);
    LogQuest(QuestEnum::QuestID_15);
    engine::Ref<PullOverManager> self(this);
    Driver* driver = stageTwoDriver ? stageTwoDriver->GetDriver() : nullptr;
    // A runner is put back in the car and flees instead of being cuffed: the car leaves at 0.5 s
    // and the verdict falls at 1.5 s, when the drive is over.
    if (driver && driver->GetisRunner()) {
        if (stageTwoDriver) stageTwoDriver->OpenDriver();
        if (character) {
            character->CharInCar();
            character->LetGo();
        }
        DriveOff(0.5f, [self] {
            if (!self) return;
            // The car's value is stored before the verdict, because a Chase outcome asks for the
            // end of the level shortly afterwards.
            if (self->stageTwoDriver) DataModel::ChaseCarIndex().SetValue(self->stageTwoDriver->carValue);
            if (self->UIController) self->UIController->OpenDriverEscapeUI();
            self->ApplyVerdict(Choice::ArrestAfterAlcohol);
        });
        return;
    }
    After(2.0f, [self] {
        if (self && self->UIController) self->UIController->PlayCutScene();
    });
    // For a driver who stays, the arrest is set up half a second into the cut scene.
    After(2.5f, [self] {
        if (self) self->SetArrestScene();
    });
}

void PullOverManager::ArrestDangerousItemHolder() {
    if (UIController) UIController->PlayCutScene();
    engine::Ref<PullOverManager> self(this);
    After(0.5f, [self] {
        if (!self) return;
        PullOverCharacter* character = self->StoppedCharacter();
        Driver* driver = self->stageTwoDriver ? self->stageTwoDriver->GetDriver() : nullptr;
        // The interview camera comes back on before the search camera goes off, so the view is
        // never left without both. SetArrestScene then aims this camera at the arrested driver.
        if (engine::Camera* c = self->Cam(1)) c->gameObject().SetActive(true);
        if (character) character->CloseWeapon();
        if (engine::Camera* c = self->Cam(2)) c->gameObject().SetActive(false);
        if (driver && driver->GetisRunner()) {
            if (self->dizzyMeterController) self->dizzyMeterController->SetActiveness(false);
            if (self->stageTwoDriver) self->stageTwoDriver->OpenDriver();
            if (character) {
                character->CharInCar();
                character->LetGo();
            }
            // No follow-up is passed here: the escape screen and the verdict come at once, while
            // the car still waits out its 1 s delay. In ArrestDriverAlcohol they wait for the
            // drive instead.
            self->DriveOff(1.0f, nullptr);
            if (self->stageTwoDriver) DataModel::ChaseCarIndex().SetValue(self->stageTwoDriver->carValue);
            if (self->UIController) self->UIController->OpenDriverEscapeUI();
            self->ApplyVerdict(Choice::ArrestAfterSearch);
            return;
        }
        self->SetArrestScene();
    });
}

void PullOverManager::SetArrestScene() {
    if (PullOverCharacter* character = StoppedCharacter()) {
        // The character receives the cuffs while they are still hidden; they are shown once it has
        // been turned to its arrest pose.
        character->ArrestedChar(handcuffs);
        engine::Transform& t = character->transform();
        t.SetLocalEulerAngles({0, 270, 0});
        for (auto& cuff : handcuffs)
            if (cuff) cuff->gameObject().SetActive(true);
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x + 0.936f, -1.5f, p.z});
        // Uses the driver's world position after the step aside, so this line has to stay below
        // the move.
        if (engine::Camera* cam = Cam(1)) cam->transform().SetPosition(t.position() + Vector3{1.1484f, 2.1483f, 0.0297f});
    }
    After(0.5f, [] {
        if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::Kelepce, 0.15f);
    });
    // Only HandSearching counts as a search; DizzyMeter and None are both judged as an arrest
    // after the alcohol test.
    ApplyVerdict(currentProcedure == CurrentProcedure::HandSearching ? Choice::ArrestAfterSearch : Choice::ArrestAfterAlcohol);
}

// ---- let go -------------------------------------------------------------------------------------

void PullOverManager::LetGo_PhraseOne() {
    if (dizzyMeterController) dizzyMeterController->SetActiveness(false);
    if (PullOverCharacter* character = StoppedCharacter()) character->LetGo();
    engine::Ref<PullOverManager> self(this);
    // The verdict waits for the car to be gone: 1 s of delay and 1 s of driving put it 2 s after
    // the choice.
    DriveOff(1.0f, [self] {
        if (self) self->ApplyVerdict(Choice::LetGoInterview);
    });
}

void PullOverManager::LetGo_DizzyMeter() {
    if (dizzyMeterController) dizzyMeterController->SetActiveness(false);
    if (PullOverCharacter* character = StoppedCharacter()) character->LetGo();
    engine::Ref<PullOverManager> self(this);
    // Same timing as LetGo_PhraseOne, but judged as a release after the test.
    DriveOff(1.0f, [self] {
        if (self) self->ApplyVerdict(Choice::LetGoAfterAlcohol);
    });
}

// The search has taken the driver out of the seat, so a cut scene comes first and the driver is
// put back half a second into it.
void PullOverManager::LetGo_BodySearch() {
    if (UIController) UIController->PlayCutScene();
    engine::Ref<PullOverManager> self(this);
    After(0.5f, [self] {
        if (self) self->LetGoAfterSearch();
    });
}

void PullOverManager::LetGoAfterSearch() {
    if (dizzyMeterController) dizzyMeterController->SetActiveness(false);
    // The car and the driver are put back into their driving state before DriveOff, which moves
    // the two separately and does not seat the driver itself.
    if (stageTwoDriver) stageTwoDriver->OpenDriver();
    if (PullOverCharacter* character = StoppedCharacter()) {
        character->CloseWeapon();
        character->CharInCar();
        character->LetGo();
    }
    engine::Ref<PullOverManager> self(this);
    // Counted from LetGo_BodySearch, the verdict falls at 0.5 + 1.0 + 1.0 = 2.5 s.
    DriveOff(1.0f, [self] {
        if (self) self->ApplyVerdict(Choice::LetGoAfterSearch);
    });
}

}  // namespace Levels::PullOver
