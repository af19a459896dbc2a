/*
 * Drives one play of the checkpoint from setup to result. A touch sends the queue forward; once it
 * settles, the queue manager calls OpenDizzyMeter for the passenger in front, and
 * DizzyMeterResultsOut later opens the decision buttons. The UI manager keeps the score and hands
 * each decision back through ArrestPassenger or LetGoPassenger, which move the queue on so that
 * the cycle repeats. The second mistake or the third decision leads to EndGame, which advances the
 * saved counter and asks for the result panel. Delayed steps hold engine::Ref handles and test
 * them before use.
 */
#include "minigames/checkpoint/airport/AirPortManager.h"

#include "core/events/ZeltaBus.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "flow/result/FailNewsTitle.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortDizzyMeterManager.h"
#include "minigames/checkpoint/airport/AirPortQueManager.h"
#include "minigames/checkpoint/airport/AirPortUIManager.h"
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"
#include "persistence/DataModel.h"
#include "progression/WantedPosterSystem.h"

namespace AirPort {

namespace {
using ZeltaSDK::DataModel;

// Variant 0 goes with even days and variant 1 with odd ones; OnLevelClose passes show as false.
void PublishEnvironment(bool show, int32_t variant) {
    Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirportEnvNew, GameManager::AirportEnv{show, variant});
}
}  // namespace

void AirPortManager::OnLevelInit() {
    resultRequested = false;
    if (uiManager) uiManager->Reset();
    isGameOn = false;
    if (activeCam) activeCam->gameObject().SetActive(true);
    Init();
}

void AirPortManager::Init() {
    const int32_t days = static_cast<int32_t>(queueCharsByDay.size());
    // An empty list has to stop here, because the modulo below would divide by zero.
    if (days == 0) {
        engine::Debug::LogError("[AirPort] no days of passengers", this);
        return;
    }
    const int32_t counter = DataModel::AirportDizzyMeter().Value();
    // EndGame raises the counter after each play, so it is wrapped onto the list: with 3 days, 7
    // gives day 1. Adding days keeps a negative value in range: -1 % 3 is -1, and -1 + 3 gives day
    // 2.
    currentDay = ((counter % days) + days) % days;
    if (currentDay % 2 == 1) {
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::StadiumBackground);
        PublishEnvironment(true, 1);
    } else {
        PublishEnvironment(true, 0);
    }
    // OnLevelClose needs the day's full list, while the queue manager's own list shrinks as
    // passengers leave.
    tmpLevelChars = queueCharsByDay[static_cast<size_t>(currentDay)];
    if (queManager) queManager->SetQueue(tmpLevelChars.chars);
    if (dizzyMeter) dizzyMeter->ResetDizzyMeter();
}

void AirPortManager::Update() {
    // Later touches, such as those on the decision buttons, must not push the queue forward;
    // isGameOn stays set until the next OnLevelInit.
    if (isGameOn) return;
    if (engine::Input::GetMouseButtonDown(0)) PressedToStartQueue();
}

void AirPortManager::PressedToStartQueue() {
    if (isGameOn) return;
    isGameOn = true;
    if (queManager) queManager->MoveCharacters();
    if (uiManager) uiManager->CloseTutorial();
}

void AirPortManager::OnLevelClose() {
    for (auto& passenger : tmpLevelChars.chars)
        if (passenger) passenger->gameObject().SetActive(false);
    PublishEnvironment(false, 0);
    if (activeCam) activeCam->gameObject().SetActive(false);
    // A captured passenger's poster, left open, would lie over the result panel that replaces the level.
    if (const GameManager* game = GameManager::instance())
        if (const WantedPosterSystem* posters = game->wantedPosterSystem.Get(); posters && posters->popupPanel)
            posters->popupPanel->SetActive(false);
}

void AirPortManager::OpenBubble(const std::string& speech) {
    if (!talkBubble) return;
    talkBubble->gameObject().SetActive(true);
    talkBubble->OpenBubble(speech);
}

void AirPortManager::CloseBubble() {
    if (talkBubble) talkBubble->CloseBubble();
}

void AirPortManager::OpenDizzyMeter(AirPortCharacter& passenger) {
    passenger.PlayFaceAnimation("Shock");
    engine::Ref<AirPortManager> self(this);
    engine::Ref<AirPortCharacter> who(&passenger);
    // The shocked face gets 0.3 s before the device appears, and either object may be gone by
    // then.
    StartCoroutine(MHelper::DelayedAction(kShockToTest, [self, who] {
        if (!self || !who) return;
        if (self->dizzyMeter) self->dizzyMeter->OpenDizzyMeter(*who);
        self->CamFowAnimation(3.0f);
    }));
}

// Narrows the view by 14 percent and then widens it again: 50 degrees goes to about 43 in 0.6 s.
// The value read at the start is the one restored, so call this while no earlier zoom is running,
// and with a delay above 0.6 s so that the two tweens do not overlap.
void AirPortManager::CamFowAnimation(float delayDuration) {
    engine::Camera* cam = activeCam.Get();
    if (!cam) return;
    const float fov = cam->fieldOfView();
    engine::Ref<engine::Camera> c(cam);
    auto get = [c] { return c ? c->fieldOfView() : 0.0f; };
    auto set = [c](float v) {
        if (c) c->SetFieldOfView(v);
    };
    engine::Tweens::To(get, set, fov - fov / 7.142857f, 0.6f).SetTarget(*cam);
    engine::Tweens::To(get, set, fov, 0.85f).SetDelay(delayDuration).SetTarget(*cam);
}

// Both UI calls are needed: the first opens the panel, the second the single buttons that
// CloseButtonEnables switched off at the previous decision.
void AirPortManager::DizzyMeterResultsOut(AirPortCharacter& passenger) {
    if (uiManager) {
        uiManager->OpenButtons(passenger);
        uiManager->OpenButtonEnables();
    }
    passenger.DizzMeterOut();
}

void AirPortManager::ArrestPassenger(AirPortCharacter& passenger, int32_t failRate, int32_t successRate) {
    if (dizzyMeter) dizzyMeter->CloseDizzyMeter();
    if (airportArrestAnimationController && passenger.GetAnimator()) {
        engine::Animator& body = *passenger.GetAnimator();
        switch (arrestAnimationCounter % 3) {
        case 0: airportArrestAnimationController->ArrestAnimation_TripleJump(body); break;
        case 1: airportArrestAnimationController->ArrestAnimation_FlyingKnee(body, passenger.GetChatRig()); break;
        default: airportArrestAnimationController->ArrestAnimation_FlyingKick(body, passenger.GetChatRig()); break;
        }
    }
    // OnLevelInit does not reset this counter, so the three takedowns keep rotating across replays
    // on the same manager.
    ++arrestAnimationCounter;
    const int32_t drunkness = passenger.GetDrunkness();
    if (failRate > 1) {
        EndGame(false, drunkness);
        return;
    }
    engine::Ref<AirPortManager> self(this);
    // The 4 s wait outlasts the flying knee (3.74 s) and the flying kick (2.5 s). The drunkness is
    // copied beforehand, so this step does not need the passenger any more.
    StartCoroutine(MHelper::DelayedAction(kArrestToQueue, [self, failRate, successRate, drunkness] {
        if (!self) return;
        if (self->queManager) self->queManager->MoveCharacters();
        if (self->uiManager) self->uiManager->SetCurrentTopUI();
        // The counts already include this decision. At most one mistake is possible here, so a
        // third decision means at least two right ones, for example 1 < 2, a success.
        if (failRate + successRate > 2) self->EndGame(failRate < successRate, drunkness);
    }));
}

void AirPortManager::LetGoPassenger(AirPortCharacter& passenger, int32_t failRate, int32_t successRate) {
    if (failRate > 1) {
        EndGame(false, passenger.GetDrunkness());
        return;
    }
    MovePassengerOutScreen(passenger);
    if (queManager) queManager->MoveCharacters();
    if (uiManager) uiManager->SetCurrentTopUI();
    if (failRate + successRate >= 3) EndGame(failRate < successRate, passenger.GetDrunkness());
}

// MoveCharacters only drops a leaving passenger from its list; the walk out of view and the final
// hiding happen here.
void AirPortManager::MovePassengerOutScreen(AirPortCharacter& passenger) {
    engine::Transform& t = passenger.transform();
    engine::Tweens::Rotate(t, engine::Vector3{0.0f, 90.0f, 0.0f}, 0.3f);
    engine::Ref<AirPortCharacter> who(&passenger);
    engine::Tweens::MoveX(t, t.position().x + 5.0f, 1.0f)
        .SetDelay(0.2f)
        .OnStart([who] {
            if (who) who->PlayAnim("Walk");
        })
        .OnComplete([who] {
            if (who) who->gameObject().SetActive(false);
        });
}

void AirPortManager::EndGame(bool isSuccess, int32_t drunkness) {
    if (resultRequested) return;
    resultRequested = true;
    // Sits behind the guard so that a play advances the day once, whether it was won or lost.
    DataModel::AirportDizzyMeter().SetValue(DataModel::AirportDizzyMeter().Value() + 1);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::StadiumBackground);
    GameManager* game = GameManager::instance();
    if (!game) return;
    if (isSuccess) {
        game->ShowSuccessPanel(1.0f, kSuccessDelay);
        return;
    }
    game->ShowFailPanel(kFailDelay, true, nullptr);
    // The title names what the deciding passenger was not: a drunk let go, a sober arrested.
    game->SetNewspaperTitle(drunkness != 0 ? FailNewsTitle::Innocent : FailNewsTitle::Alcohol, "");
}

void AirPortManager::ShakeCam() {
    if (activeCam)
        engine::Tweens::ShakeRotation(activeCam->transform(), 0.2f, 5.0f, 10, 90.0f, true, engine::ShakeRandomnessMode::Full);
}

}  // namespace AirPort
