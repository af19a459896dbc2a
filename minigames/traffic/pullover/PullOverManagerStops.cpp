// PullOverManager: the two stops of stage one, pulling over and the spike strip.
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverRayController.h"
#include "minigames/traffic/pullover/PullOverSpikeController.h"
#include "minigames/traffic/pullover/PullOverUIController.h"

namespace Levels::PullOver {

namespace {
// Where a stopped car ends up, relative to its parent. Both kinds of stop use it: pulling over
// slides the car there, the spike strip sets it there at the end.
const engine::Vector3 kStoppedCarLocal{-0.35f, -1.57f, 3.55f};

void PlayRandomCarStop() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::CarStop);
}
}  // namespace

void PullOverManager::OnPullOverButtonPressed() {
    // A turn has one stop: a second tap (the panel is still fading out) would score it again.
    if (_stopTaken) return;
    // Set before anything else, so that a repeated tap or a tap on the spike button finds the stop
    // already taken.
    _stopTaken = true;
    // Locks the radar, so no further cast can change the selected driver while the stop plays out.
    if (rayController) rayController->CloseStageOne();
    if (carController) carController->StopAllCars();
    if (UIController) UIController->DeActivate_StageOneButtons();
    PullOverAnimation();
}

// Moves camera, police car and stopped car at once, then hands over to the second stage by timer
// rather than by tween callback.
void PullOverManager::PullOverAnimation() {
    if (engine::Transform* rig = stageCam.Get()) {
        engine::Tweens::Move(*rig, {-7.47f, 4.1f, -6.96f}, 0.3f);
        engine::Tweens::Rotate(*rig, engine::Vector3{13.882f, 31.442f, 0.0f}, 0.3f);
    }
    if (selectedCarAnimator) selectedCarAnimator->Play("WheelAnimation");
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::PullOver);
    // The callbacks below run later, so they hold a reference they can test instead of a bare
    // this.
    engine::Ref<PullOverManager> self(this);
    if (engine::Transform* car = policeCar.Get())
        engine::Tweens::Move(*car, {-1.07f, -1.46f, 2.21f}, 1.0f).OnComplete([self] {
            // Ends the wheel animation when the one-second drive is over.
            if (self && self->selectedCarAnimator) self->selectedCarAnimator->Play("Idle");
        });

    stageTwoDriver = selectedDriver;
    PullOverCar* stopped = stageTwoDriver.Get();
    if (!stopped) {
        engine::Debug::LogError("[PullOver] pull-over without a car in sight", this);
        return;
    }
    // Halts the car's own coroutine before the slide, so that the two do not both steer it.
    stopped->StopMyCoroutine();
    ScoreStop();
    stopped->gameObject().SetActive(true);
    // Takes one second, like the police car's move and the timer below, so the second stage opens
    // as both arrive.
    engine::Tweens::LocalMove(stopped->transform(), kStoppedCarLocal, 1.0f);

    After(0.35f, [] { PlayRandomCarStop(); });
    After(1.0f, [self] {
        if (!self || !self->stageTwoDriver) return;
        self->stageTwoDriver->gameObject().SetActive(true);
        self->stageTwoDriver->StopMyCoroutine();
        self->StartSecondStage();
    });
}

void PullOverManager::SpikeButtonPressed() {
    // The driver is tested before _stopTaken is set, so a press with no car in sight does not use
    // up the turn's stop.
    if (!selectedDriver || _stopTaken) return;
    _stopTaken = true;
    if (spikeController) spikeController->OpenSpike();
    // Must come before SpikeHitCar, which takes its car from stageTwoDriver.
    stageTwoDriver = selectedDriver;
    if (rayController) rayController->CloseStageOne();
    SpikeHitCar();
    if (UIController) UIController->DeActivate_StageOneButtons();
    if (engine::Camera* cam = Cam(0)) {
        engine::Tweens::LocalMove(cam->transform(), {-6.36f, 4.46f, -7.0f}, 0.4f);
        engine::Tweens::LocalRotate(cam->transform(), {19.221f, 18.577f, 0.0f}, 0.4f);
    }
}

void PullOverManager::SpikeHitCar() {
    if (carController) carController->StopAllCars();
    PullOverCar* car = stageTwoDriver.Get();
    if (!car) return;
    car->gameObject().SetActive(true);
    // Without a spike transform the car's own z is the goal: it stays in place, but the tween
    // still completes and the rest of the sequence follows.
    const float spikeZ = spikeController && spikeController->spikeTransform ? spikeController->spikeTransform->position().z
                                                                            : car->transform().position().z;
    // A speed of 60 units a second over the car's local z: at 30 or -30 the run takes 0.5 seconds.
    const float duration = std::abs(car->transform().localPosition().z) / 60.0f;
    engine::Ref<PullOverManager> self(this);
    engine::Ref<PullOverCar> carRef(car);
    // The hit waits for the car to reach the strip: sound, particles, roll-out and shake start
    // together, and then the stop is scored.
    engine::Tweens::MoveZ(car->transform(), spikeZ, duration).SetEase(engine::Ease::InSine).OnComplete([self, carRef] {
        if (!self || !carRef) return;
        PlayRandomCarStop();
        if (self->spikeController) self->spikeController->OpenParticle(carRef->transform().position());
        engine::Tweens::LocalMoveZ(carRef->transform(), 0.5f, 0.4f);
        engine::Tweens::ShakeRotation(carRef->transform(), 0.75f, 6.0f, 15, 120.0f, true);
        self->SpikeHitAnimation();
    });
}

void PullOverManager::SpikeHitAnimation() {
    // Still the car that was hit, because the radar has been locked since the button press.
    stageTwoDriver = selectedDriver;
    ScoreStop();
    StartSecondStage();
    engine::Ref<PullOverManager> self(this);
    // Waits longer than the 0.4 second roll-out started just before, so that tween cannot
    // overwrite the final position.
    After(0.5f, [self] {
        if (self && self->stageTwoDriver) self->stageTwoDriver->transform().SetLocalPosition(kStoppedCarLocal);
    });
}

}  // namespace Levels::PullOver
