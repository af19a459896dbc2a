/*
 * Drives one car along a lane for one pass and keeps its speed tag, outline, window and driver in
 * step. ActivateCar sets the pass up and grows the car from nothing; when that tween ends,
 * StartMoving starts the Movement coroutine. Movement reads carSpeed, isSpikeOn and isCarActive as
 * it runs, so the other methods steer the car just by changing those fields. A pass that runs its
 * full time hands the car back to the controller, which calls DeActivateCar and parks it.
 */
#include "minigames/traffic/pullover/PullOverCar.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/pullover/Driver.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"
#include "minigames/traffic/pullover/PullOverUIController.h"

void PullOverCar::Awake() {
    if (!carController) carController = engine::Ref<PullOverCarController>(gameObject().GetComponentInParent<PullOverCarController>());
}

bool PullOverCar::CanBePulled() const { return indicator && indicator->isIndicatorOpened(); }

// Speed 50 gives 550 / 50 = 11, while speed 80 would give 6.875 and is raised to 8.5. Zero and
// negative speeds leave early, which also avoids the division by zero.
float PullOverCar::TravelTime(int32_t speed) {
    if (speed <= 0) return 8.5f;
    return std::max(8.5f, 550.0f / static_cast<float>(speed));
}

// Despite its name, endTime is the drawn speed: it goes to TravelTime and to the speed tag. The
// car's object must already be active, or the call does nothing.
void PullOverCar::ActivateCar(engine::Vector3 startPosition, engine::Vector3 endPosition, int32_t endTime,
                              Levels::PullOver::Driver* tmpDriver) {
    if (!gameObject().activeSelf()) return;
    isCarActive = true;
    currentDriver = engine::Ref<Levels::PullOver::Driver>(tmpDriver);
    carSpeed = kNormalSpeed;
    travelTime = TravelTime(endTime);
    if (indicator) indicator->gameObject().SetActive(false);
    SetIndicator(endTime);
    _start = startPosition;
    _end = endPosition;
    transform().SetPosition(startPosition);

    transform().SetLocalScale(engine::Vector3::zero);
    // The upper bound is exclusive, so the car waits 0, 1 or 2 whole seconds before it appears.
    const float delay = static_cast<float>(engine::Random::Range(0, 3));
    // The callback holds a Ref rather than a bare this, so a car destroyed during the tween is
    // skipped.
    engine::Ref<PullOverCar> self(this);
    engine::Tweens::Scale(transform(), 1.0f, 0.3f).SetDelay(delay).OnComplete([self] {
        if (self) self->StartMoving();
    });
}

void PullOverCar::StartMoving() {
    // An older Movement must end first, or two coroutines would set the position of the same car.
    StopMyCoroutine();
    gameObject().SetActive(true);
    currCor = StartCoroutine(Movement(engine::Ref<PullOverCar>(this), _start, _end, travelTime));
    WheelAnimations(true);
}

// Static, with the car passed as a Ref, so that the loop can notice after a wait that the car is
// gone instead of touching a dead object.
engine::Routine PullOverCar::Movement(engine::Ref<PullOverCar> self, engine::Vector3 from, engine::Vector3 to, float total) {
    float elapsed = 0.0f;
    co_await engine::WaitForEndOfFrame{};
    while (self && elapsed < total && self->isCarActive) {
        // While the spike flag is set neither the position nor the elapsed time advances, so the
        // car later goes on from the same spot.
        if (!self->isSpikeOn) {
            self->transform().SetPosition(engine::Vector3::Lerp(from, to, std::clamp(elapsed / total, 0.0f, 1.0f)));
            // carSpeed divides the time step, so a larger value means a slower car. A total of 11
            // takes about 8.8 seconds at 0.8 and about 14.6 seconds at 1.33.
            elapsed += engine::Time::deltaTime() / self->carSpeed;
        }
        co_await engine::NextFrame{};
    }
    // Only a completed pass reports its arrival. A car deactivated on the way was already dealt
    // with by whoever stopped it and must not be queued a second time.
    if (self && self->isCarActive && elapsed >= total) self->OnArriveEndPoint();
}

// Below 60 the tag is green and there is no fine, 60 to 79 is yellow and 80 or more is red, both
// with a fine. The flag is cleared first because the same car is reused for later passes.
void PullOverCar::SetIndicator(int32_t randomSpeed) {
    currentSpeed = randomSpeed;
    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};
    shouldBeFined = false;
    if (randomSpeed >= 80) {
        color = {1.0f, 0.0f, 0.0f, 1.0f};
        shouldBeFined = true;
    } else if (randomSpeed >= 60) {
        color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        shouldBeFined = true;
    }
    if (indicator) indicator->ResetIndicator(static_cast<float>(randomSpeed), color);
}

void PullOverCar::CarInSightOfRadar() {
    if (!isCarActive) return;
    carSpeed = kInSightSpeed;
    if (indicator) {
        indicator->gameObject().SetActive(true);
        indicator->OnInSightCar();
        // The first stage's button loses its grey only once the tag is open, the same condition
        // that CanBePulled tests.
        if (indicator->isIndicatorOpened() && uiController) uiController->SetStageOneGrayscale(0.0f);
    }
    if (outline) outline->SetEnabled(true);
}

void PullOverCar::CarOutSight() {
    if (!isCarActive) return;
    carSpeed = kNormalSpeed;
    if (outline) outline->SetEnabled(false);
    if (uiController) uiController->SetStageOneGrayscale(1.0f);
}

void PullOverCar::OnArriveEndPoint() {
    carSpeed = kNormalSpeed;
    if (carController) carController->EnQueueCarFromQueue(this);
}

void PullOverCar::DeActivateCar() {
    StopMyCoroutine();
    isCarActive = false;
    if (indicator) indicator->HardResetIndicator();
    if (outline) outline->SetEnabled(false);
    WheelAnimations(false);
}

void PullOverCar::StopMyCoroutine() {
    if (currCor) StopCoroutine(currCor);
    currCor = {};
}

void PullOverCar::OpenDriver() {
    PullOverCharacter* character = currentDriver ? currentDriver->GetCharacter() : nullptr;
    if (!character) return;
    engine::GameObject& go = character->gameObject();
    if (engine::Transform* seat = driverSeatTransform.Get()) {
        go.transform().SetParent(seat, false);
        go.transform().SetLocalPosition(engine::Vector3::zero);
    }
    go.SetActive(true);
}

void PullOverCar::OpenWindow() {
    if (leftWindow) leftWindow->SetActive(false);
    PullOverCharacter* character = currentDriver ? currentDriver->GetCharacter() : nullptr;
    // Smoke needs both the flag and a drunkness of exactly 2; a weed user at 1 shows none.
    if (character && character->GetIsWeedUser() && character->GetDrunkess() == 2.0f && smokeParticle) smokeParticle->Play();
}

// Undoes OpenDriver as well as OpenWindow: the driver's model is hidden along with the restored
// glass.
void PullOverCar::CloseWindows() {
    if (leftWindow) leftWindow->SetActive(true);
    if (smokeParticle) smokeParticle->Stop();
    if (PullOverCharacter* character = currentDriver ? currentDriver->GetCharacter() : nullptr)
        character->gameObject().SetActive(false);
}

void PullOverCar::WheelAnimations(bool state) {
    if (wheelAnimator) wheelAnimator->SetEnabled(state);
}

// Movement keeps its elapsed time while state is true, so passing false resumes the pass with the
// wheels turning again.
void PullOverCar::ChangeCarStateForSpike(bool state) {
    WheelAnimations(!state);
    isSpikeOn = state;
}
