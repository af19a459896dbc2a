/*
 * Runs the helicopter chase from reset to result. GameFinished and GameFailed accept an end only
 * from state None and through the latch, then start the shared result routine. A win also makes
 * FixedUpdate slow time, move the camera and fire the rocket, with slowMoTimer and the two
 * isTweenStarted flags carrying the sequence from step to step. Time scale changes are reckoned
 * from startFixedDelta, so ResetAll has to record it before Reseting uses it.
 */
#include "minigames/chase/helicopter/HelicopterGameManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMeshPro.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/helicopter/HelicopterParts.h"
#include "persistence/DataModel.h"

namespace HelicopterLevel {

namespace {
// Local to helicopterParent. Reseting and the result's restore both use it, so the camera returns
// to the same place.
const engine::Vector3 kCamFollowPose{0.0f, 1.8f, 3.55f};
ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }
}  // namespace

void HelicopterGameManager::OnLevelInit() {
    ResetAll();
    CloseMenuBehind();
}

void HelicopterGameManager::OnLevelClose() {
    // Resetting on the way out brings the normal time scale back even when the level is left in
    // slow motion.
    ResetAll();
    if (HelicopterAnimation* rotor = heliAnim.Get()) rotor->KillRotateTween();
    if (auto* sound = Sound()) sound->Stop(ZeltaSDK::WhichSound::Helicopter);
}

void HelicopterGameManager::ResetAll() {
    // Recorded at the first reset only. A later reset may come during slow motion, when the
    // current step is already scaled down, and that smaller value would become the new base.
    if (BeginReset()) startFixedDelta = engine::Time::fixedDeltaTime();
    rocketsFired_ = 0;
    Reseting();
    resetables.ResetEach();
}

void HelicopterGameManager::HideCone() {
    for (const auto& ref : catcherCone)
        if (auto* go = ref.Get()) go->SetActive(false);
    if (auto* bar = fillBar.Get()) bar->SetActive(false);
}

void HelicopterGameManager::Reseting() {
    if (auto* overlay = tutorial.Get()) overlay->SetActive(false);
    slowMoTimer = 0.0f;
    state = HelicopterState::None;
    ChaseLevel::SetTimeScale(1.0f, startFixedDelta);
    isTweenStarted = isTweenStarted2 = isGonnaLose = false;
    // The car to be caught is held still and weightless during play; the rocket's impact in
    // FireRocket undoes both.
    if (engine::Rigidbody* car = catchCarRb.Get()) {
        car->SetUseGravity(false);
        car->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
    if (auto* effect = explosionParticle.Get()) effect->SetActive(false);
    if (engine::Transform* missile = rocket.Get()) missile->gameObject().SetActive(false);
    HideCone();
    const int selected = ZeltaSDK::DataModel::SelectedCar().Value();
    // Only the model whose index equals SelectedCar is shown. An index outside the list leaves
    // them all hidden, which the warning below reports.
    for (size_t i = 0; i < copCars.size(); ++i)
        if (engine::Transform* car = copCars[i].Get()) {
            car->gameObject().SetActive(static_cast<int>(i) == selected);
            if (car->childCount() > 0) car->GetChild(0)->gameObject().SetActive(true);
        }
    if (selected < 0 || selected >= static_cast<int>(copCars.size()))
        engine::Debug::LogWarning("Helicopter chase: no police car model for the selected car", this);
    for (const auto& ref : bodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    if (engine::Transform* follow = camFollow.Get()) {
        // After a win the camera target may still hang under rocketTarget. It must be back under
        // helicopterParent before the local pose is set, as the pose is meant relative to that
        // parent.
        follow->SetParent(helicopterParent.Get(), false);
        follow->SetLocalPosition(kCamFollowPose);
    }
    if (auto* text = tutorialText.Get()) text->SetText(Localizator::Localize(kTutorialTextId, ""));
    if (auto* label = suspect.Get()) label->SetText(Localizator::Localize(kSuspectTextId, ""));
}

void HelicopterGameManager::FixedUpdate() {
    CloseTutorialOnTouch();
    if (state != HelicopterState::Win) return;
    if (slowMoTimer < kSlowMoLimit) {
        // The scale drops as the timer grows. With a start step of 0.02 and the timer at 0.3, the
        // scale becomes 0.7 and the step 0.014, which is what the next call adds to the timer, so
        // the slowdown itself flattens out.
        engine::Time::SetTimeScale(1.0f - slowMoTimer);
        slowMoTimer += engine::Time::fixedDeltaTime();
        engine::Time::SetFixedDeltaTime(startFixedDelta * engine::Time::timeScale());
        if (!isTweenStarted2) {
            // Set even when a camera reference is missing, so the move is tried once and not at
            // each step.
            isTweenStarted2 = true;
            engine::Transform* follow = camFollow.Get();
            const engine::Transform* to = camFollowTarget.Get();
            if (follow && to) {
                // Keeping the world pose lets the glide start from where the camera is. The goal
                // is read once here, so later movement of camFollowTarget does not change it.
                follow->SetParent(rocketTarget.Get(), true);
                engine::Tweens::Move(*follow, to->position(), 1.0f).SetEase(engine::Ease::InCubic);
            }
        }
    }
    // Stands outside the block above, so a timer that has stopped at its limit can still trigger
    // the shot.
    if (slowMoTimer >= kRocketAt && !isTweenStarted) FireRocket();
}

void HelicopterGameManager::FireRocket() {
    // Set before the early return below, so a missing missile or target is not retried at each
    // step. Slow motion then lasts until the shared result routine ends it.
    isTweenStarted = true;
    ++rocketsFired_;
    for (const auto& ref : catcherCone)
        if (auto* go = ref.Get()) go->SetActive(false);
    if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Rocket);
    engine::Transform* missile = rocket.Get();
    const engine::Transform* aim = target.Get();
    if (!missile || !aim) return;
    missile->gameObject().SetActive(true);
    // The world pose is kept, so the flight starts where the missile hangs.
    missile->SetParent(rocketTarget.Get(), true);
    engine::Ref<HelicopterGameManager> self(this);
    engine::Tweens::Move(*missile, aim->position(), duration).OnComplete([self] {
        if (!self) return;
        if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Explosion);
        if (engine::Rigidbody* car = self->catchCarRb.Get()) {
            car->SetUseGravity(true);
            // The constraints go before the push, because a body frozen on all axes would not
            // move.
            car->SetConstraints(engine::RigidbodyConstraints::None);
            // The blast centre lies one unit behind the car along the world's forward axis and
            // within the radius of 3, so the push drives the car forward.
            car->AddExplosionForce(self->expForce, car->transform().position() - engine::Vector3::forward, 3.0f);
        }
        if (auto* effect = self->explosionParticle.Get()) effect->SetActive(true);
        if (engine::Transform* m = self->rocket.Get()) {
            m->SetParent(self->rocketHelicopter.Get(), true);
            m->gameObject().SetActive(false);
        }
        // Normal speed returns on impact. The result routine sets it again at its end from the
        // same start step, so the order of the two does not matter.
        ChaseLevel::SetTimeScale(1.0f, self->startFixedDelta);
    });
}

void HelicopterGameManager::GameFinished() {
    // isGonnaLose blocks a win but not a fail. Both tests come before Accept, so a win turned away
    // here does not use up the play's one result.
    if (state != HelicopterState::None || isGonnaLose) return;
    if (!latch_.Accept("a win", this)) return;
    if (auto* sound = Sound()) sound->Stop(ZeltaSDK::WhichSound::MP);
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    state = HelicopterState::Win;
    HideCone();
    ShowPanel(true);
}

void HelicopterGameManager::GameFailed() {
    if (state != HelicopterState::None) return;
    if (!latch_.Accept("a fail", this)) return;
    if (auto* sound = Sound()) sound->Stop(ZeltaSDK::WhichSound::MP);
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Negative);
    state = HelicopterState::Fail;
    // Reseting froze these bodies; freeing them hands them to the physics for the crash until the
    // next reset.
    for (const auto& ref : bodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetConstraints(engine::RigidbodyConstraints::None);
    HideCone();
    if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Explosion);
    if (auto* blast = explosion.Get()) {
        blast->SetActive(true);
        if (auto* effect = blast->GetComponent<engine::ParticleSystem>()) effect->Play();
    }
    engine::Debug::Log("Helicopter chase: the car reached the finish", this);
    ShowPanel(false);
}

void HelicopterGameManager::ShowPanel(bool isWin) {
    engine::Ref<HelicopterGameManager> self(this);
    StartResult(ChaseLevel::Chase::Helicopter, isWin, 1.0f, startFixedDelta, [self] {
        if (!self) return;
        // With the state back at None, FixedUpdate stops lowering the time scale, so the scale of
        // 1 that ShowPanel sets right after this holds. The latch stays ended until the next
        // reset.
        self->state = HelicopterState::None;
        if (engine::Transform* follow = self->camFollow.Get()) {
            follow->SetParent(self->helicopterParent.Get(), false);
            follow->SetLocalPosition(kCamFollowPose);
        }
    });
}

std::string HelicopterGameManager::LevelStatusLine() const {
    // Indexed by the state's numeric value, so the words must keep the order of HelicopterState.
    static constexpr const char* kStates[] = {"none", "win", "fail"};
    std::string line =
        fmt::format("helicopter chase | state {}", StateWord(kStates[static_cast<int>(state)], "win", "fail"));
    if (const auto* overlay = tutorial.Get(); overlay && overlay->activeSelf()) line += " | tutorial: drag to move";
    const CarPathFollower* car = enemy.Get();
    if (car) line += ChaseLevel::FleeingCarLine(car->distanceTravelled, pathEndValue);
    const HelicopterPathFollower* heli = helicopter.Get();
    if (heli) {
        line += fmt::format(" | helicopter {:.1f} at {:.0f}", heli->distanceTravelled, heli->speed);
        if (!heli->canMove) line += " taking off";
    }
    if (const HelicopterCarDamage* damage = enemyDamage.Get())
        // The gun goes on hitting a beaten car; its bar shows it empty.
        line += fmt::format(" | health {:.1f}/{:.0f}", std::max(damage->currentHealth, 0.0f), damage->maxHealth);
    if (const HelicopterCatcher* cone = catcher.Get()) {
        line += fmt::format(" | catch {:.0f}/100", cone->fillValue);
        if (cone->CarInside()) line += " in the cone";
        // Where the car is from the cone across the road, and the drag that puts the cone over it.
        const DragMovement* drag = steering.Get();
        if (car && heli && drag && !latch_.ended()) {
            // The car's position is taken into the helicopter's local space and the cone's local x
            // subtracted: a car at 2.5 and a cone at 1.0 give +1.5.
            const float across = heli->transform().InverseTransformPoint(car->transform().position()).x -
                                 cone->transform().localPosition().x;
            const float px = drag->DragPixelsFor(across);
            line += fmt::format(" | car {:+.1f} across from the cone", ChaseLevel::Tidy(across, 1));
            // The sign of px picks the side and its size the amount, so -120 prints as a drag of
            // 120 px left. While input is locked no drag is suggested.
            if (!drag->isInputLocked) line += fmt::format(": drag {:.0f} px {}", std::abs(px), px < 0.0f ? "left" : "right");
        }
    }
    if (isGonnaLose) line += " | past the last marker";
    line += EndedLine();
    return line;
}

}  // namespace HelicopterLevel
