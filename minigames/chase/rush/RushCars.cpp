/*
 * Runs the cars around the player and decides how a chase ends. The fleeing car and the traffic
 * move forward at the manager's aiSpeed, while Chaser adds up contact time and, when it is full,
 * brakes both chase cars and reports a win. FinishTrigger reports the loss, and Crash counts the
 * traffic contacts that lower a win's value and slows time after a loss. Start positions and the
 * normal physics step are recorded on the first Reseting, so a reset has to come before any play.
 */
#include "minigames/chase/rush/RushCars.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/rush/PlayerCarController.h"
#include "minigames/chase/rush/RushGameManager.h"
#include "persistence/DataModel.h"

namespace RushLevel2 {

namespace {
float AiSpeed(const engine::Ref<RushGameManager>& manager) { return manager ? manager->aiSpeed : 0.0f; }
// False for every state when there is no manager, so code that must stand still without one tests
// the manager separately.
bool StateIs(const engine::Ref<RushGameManager>& manager, RushLevelEnum state) {
    return manager && manager->IsThatState(state);
}
}  // namespace

// Returns 0 even when carDatas is empty, so a caller has to check for that before indexing with
// the result.
int AiCar::ShownType() const {
    const int index = ZeltaSDK::DataModel::ChaseCarIndex().Value();
    if (index >= 0 && index < static_cast<int>(carDatas.size())) return index;
    engine::Debug::LogWarning("Car rush: no fleeing car model for the stored car type; the first is shown", this);
    return 0;
}

void AiCar::Reseting() {
    // Has to happen before the position is written below, and only once, or a later reset would
    // record wherever the last play ended.
    if (!isInited) {
        moveSpeed = AiSpeed(gameManager);
        startPos = transform().position();
        isInited = true;
    }
    const int shown = ShownType();
    for (size_t i = 0; i < carDatas.size(); ++i) {
        if (auto* model = carDatas[i].carModel.Get()) model->SetActive(static_cast<int>(i) == shown);
        for (const auto& smoke : carDatas[i].smokeParticles)
            if (auto* effect = smoke.Get()) effect->SetActive(false);
    }
    transform().SetPosition(startPos);
    chaseEnded = false;
    // Read again on each reset, because braking after a catch has run the speed down.
    moveSpeed = AiSpeed(gameManager);
    if (auto* label = chaseUI.Get()) label->SetActive(true);
}

void AiCar::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // With a step of 0.02 this takes off 0.24 each time, so speed 20 lasts 84 steps. That is
    // slower than the police car's braking, and the gap widens while both stop.
    if (chaseEnded) moveSpeed = std::clamp(moveSpeed - deaccelerationSpeed * step, 0.0f, 100.0f);
    // Only Wait holds the car. It drives on after a loss, and after a win it rolls out on its
    // falling speed.
    if (!gameManager || StateIs(gameManager, RushLevelEnum::Wait)) return;
    transform().SetPosition(transform().position() + engine::Vector3::forward * (moveSpeed * step));
}

engine::Transform* AiCar::GetCarRopes(int index) const {
    if (carDatas.empty()) return nullptr;
    const auto& ropes = carDatas[ShownType()].ropePos;
    if (index < 0 || index >= static_cast<int>(ropes.size())) return nullptr;
    return ropes[index].Get();
}

void AiCar::ChaseEnded() {
    if (auto* label = chaseUI.Get()) label->SetActive(false);
    if (carDatas.empty()) return;
    // Only the shown model smokes; Reseting switches the smoke off on every model, since the shown
    // type may differ next time.
    for (const auto& smoke : carDatas[ShownType()].smokeParticles)
        if (auto* effect = smoke.Get()) effect->SetActive(true);
}

void Chaser::Reseting() {
    for (const auto& ref : renderers)
        if (auto* rope = ref.Get()) {
            // Update writes points 0 and 1, so both must exist. Placed on the same spot they give
            // a rope of no length until the catch.
            rope->SetPositionCount(2);
            rope->SetPosition(0, engine::Vector3::zero);
            rope->SetPosition(1, engine::Vector3::zero);
        }
    chaseEnded = false;
    chaseTimer = 0.0f;
    // Forgotten so that the next play has to meet the fleeing car again before its catch time
    // counts.
    enemyCar = {};
    if (auto* bar = chaseBar.Get()) bar->SetFillAmount(0.0f);
    if (auto* panel = chasePanel.Get()) panel->SetActive(false);
}

void Chaser::Update() {
    if (!chaseEnded) return;
    const AiCar* fleeing = enemyCar.Get();
    const engine::Transform* from = ropeTarget.Get();
    if (!fleeing || !from) return;
    // Redrawn each frame, since the two cars brake at different rates. Ropes and anchors are
    // paired by index, and a rope without an anchor is skipped.
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::LineRenderer* rope = renderers[i].Get();
        const engine::Transform* anchor = fleeing->GetCarRopes(static_cast<int>(i));
        if (!rope || !anchor) continue;
        rope->SetPosition(0, from->position());
        rope->SetPosition(1, anchor->position());
    }
}

void Chaser::OnTriggerStay(engine::Collider& other) {
    RushGameManager* owner = manager.Get();
    if (chaseEnded) {
        // RushGameManager::Update picks this up and finishes the play if no result has been
        // handled yet.
        if (owner) owner->forceToFinish = true;
        return;
    }
    PlayerCarController* car = controller.Get();
    if (car) {
        // Both calls are needed: the first draws the speed towards the fleeing car's, the second
        // keeps Acceleration from pulling it back up while the button is held.
        car->ForceSetSpeed();
        car->SetIsChasing(true);
    }
    if (auto* panel = chasePanel.Get()) panel->SetActive(true);
    chaseTimer += engine::Time::fixedDeltaTime();
    // Half a second of a chaseTime of 2 fills a quarter of the bar; a chaseTime of 0 shows it full
    // instead of dividing by zero.
    if (auto* bar = chaseBar.Get()) bar->SetFillAmount(chaseTime > 0.0f ? chaseTimer / chaseTime : 1.0f);
    // The AiCar is looked for on the collider's parent. Until one is found each call puts the
    // timer back to 0, so the catch time runs from the contact that finds it. The reference then
    // stays until Reseting, even if the car leaves the zone.
    if (!enemyCar) {
        const engine::Transform* parent = other.transform().parent();
        if (parent) enemyCar = engine::Ref<AiCar>(parent->GetComponent<AiCar>());
        chaseTimer = 0.0f;
    }
    // Only the fleeing car can be caught: a traffic car alone in the zone feeds the timer but ends nothing.
    if (enemyCar && chaseTimer >= chaseTime) Chase();
}

// Whichever collider leaves, the count starts over, so a catch needs chaseTime without an exit in
// between. Clearing the chasing flag gives the speed back to Acceleration.
void Chaser::OnTriggerExit(engine::Collider&) {
    if (PlayerCarController* car = controller.Get()) car->SetIsChasing(false);
    if (auto* panel = chasePanel.Get()) panel->SetActive(false);
    chaseTimer = 0.0f;
}

void Chaser::Chase() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::CarStop);
    // Starts the rope drawing in Update and sends later contacts down the early return in
    // OnTriggerStay, so the catch happens once.
    chaseEnded = true;
    if (auto* bar = chaseBar.Get()) bar->SetFillAmount(0.0f);
    if (AiCar* fleeing = enemyCar.Get()) {
        // The field starts the braking in AiCar::FixedUpdate; the method of the same name changes
        // only the label and the smoke.
        fleeing->chaseEnded = true;
        fleeing->ChaseEnded();
    }
    if (auto* panel = chasePanel.Get()) panel->SetActive(false);
    if (PlayerCarController* car = controller.Get()) car->ChaseEnded();
    if (RushGameManager* owner = manager.Get()) owner->GameFinished(true);
}

void Crash::Reseting() {
    // Taken once, at the first reset, because this step is the base for every later SetTimeScale
    // call and must not come from a slowed play.
    if (!isInited) {
        startFixedDeltaTime = engine::Time::fixedDeltaTime();
        if (RushGameManager* owner = manager.Get()) owner->startDeltaTime = startFixedDeltaTime;
        isInited = true;
    }
    ChaseLevel::SetTimeScale(1.0f, startFixedDeltaTime);
    crashTimer = 0.0f;
    if (auto* animator = chrash.Get()) {
        animator->SetBool("Crash", false);
        animator->SetBool("Reset", true);
    }
    for (const auto& ref : colliders)
        if (auto* collider = ref.Get()) collider->SetEnabled(true);
    crashCounter = 0;
}

void Crash::FixedUpdate() {
    if (!StateIs(manager, RushLevelEnum::Failed)) return;
    // Grows by the recorded step, not the current one, so the slowdown does not slow itself. At
    // 0.02 each step adds 0.1; the test comes before the addition, so the timer can pass 0.6 by
    // one step and the time scale ends no lower than about 0.3.
    if (crashTimer <= kSlowLimit) crashTimer += startFixedDeltaTime * kSlowGrowth;
    ChaseLevel::SetTimeScale(1.0f - crashTimer, startFixedDeltaTime);
}

void Crash::Chrash(engine::Collider& other) {
    // Contacts before the start or after the result neither count nor knock traffic out of its
    // lane.
    if (!StateIs(manager, RushLevelEnum::Play) || !other.CompareTag("Car")) return;
    if (auto* traffic = other.GetComponentInParent<MovingCars>()) traffic->ChrashForce();
    ++crashCounter;
    if (auto* effect = hitAnim.Get()) effect->SetActive(true);
    if (auto* effect = hitGoldAnim.Get()) effect->SetActive(true);
}

void MovingCars::Reseting() {
    if (!isInited) {
        rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
        moveSpeed = AiSpeed(gameManager);
        startPos = transform().position();
        isInited = true;
    }
    // The animator goes off before the poses are restored, as ChrashForce may have left it
    // running.
    if (auto* anim = animator.Get()) anim->SetEnabled(false);
    isChrashed = false;
    if (auto* body = rb.Get()) {
        body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
    transform().SetPosition(startPos);
    transform().SetRotation(engine::Quaternion::identity);
    if (transform().childCount() > 0) {
        transform().GetChild(0)->SetLocalPosition(engine::Vector3::zero);
        transform().GetChild(0)->SetLocalRotation(engine::Quaternion::identity);
    }
}

void MovingCars::FixedUpdate() {
    // Traffic stops in Wait and after a win but drives on after a loss. A crashed car is left to
    // its animator until the next reset.
    if (!gameManager || isChrashed || StateIs(gameManager, RushLevelEnum::Finished) ||
        StateIs(gameManager, RushLevelEnum::Wait))
        return;
    transform().SetPosition(transform().position() + engine::Vector3::forward * (moveSpeed * engine::Time::fixedDeltaTime()));
}

void MovingCars::ChrashForce() {
    if (isChrashed) return;
    isChrashed = true;
    if (auto* anim = animator.Get()) anim->SetEnabled(true);
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Finish")) return;
    // This may also fire after a catch; GameFinished itself turns down a second result.
    if (RushGameManager* owner = gameManager.Get()) owner->GameFinished(false);
    engine::Debug::Log("Game Ended Cuz Finished", this);
}

}  // namespace RushLevel2
