/*
 * Holds the trigger, collision and per-step behaviours that drive the chase and report its outcome
 * to the level manager. A filled catch zone calls GameFinished, while a traffic contact or the
 * fleeing bike at the finish calls GameFailed. In the other direction, parts read the manager's
 * state to decide whether to act, and traffic scales its speed by the manager's acceleration.
 * Resets are split: parts clear their own timers and flags, while CarResetter places the cars from
 * the manager's recorded poses.
 */
#include "minigames/chase/moto/MotoParts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "core/tolvi/RagdollController.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/moto/MotoLevelManager.h"
#include "minigames/chase/moto/MotoPathFollower.h"
#include "minigames/chase/moto/PlayerMotoController.h"
#include "persistence/DataModel.h"

namespace MotoLevel {

// ---- catch zone ------------------------------------------------------------------------------------

std::string MotoChaser::MeterText(float value, float maximum) {
    // A maximum of 0 gives 0 percent instead of a division by zero. The text is rounded, so 9.96
    // of 10 already reads "100/100" although the meter is not yet full.
    const float percent = maximum > 0.0f ? value * 100.0f / maximum : 0.0f;
    return fmt::format("{:.0f}/100", percent);
}

bool MotoChaser::Counts(const engine::Collider& other) {
    // Only the fleeing bike: traffic and road triggers pass through the zone too.
    return !other.isTrigger() && other.CompareTag(kFleeingTag);
}

void MotoChaser::OnTriggerEnter(engine::Collider& other) {
    if (!Counts(other)) return;
    if (PlayerMotoController* bike = controller.Get()) bike->isChasing = true;
    if (auto* ui = catchUI.Get()) ui->SetActive(true);
    if (auto* label = suspectUI.Get()) label->SetActive(false);
}

void MotoChaser::OnTriggerStay(engine::Collider& other) {
    if (!Counts(other)) return;
    MotoLevelManager* owner = manager.Get();
    if (!owner || !owner->IsThatState(MotoState::Play)) return;
    // Full: the win comes in the step after the meter filled.
    if (catchTimer >= catchValue) {
        // Later steps in the zone do not repeat the win: the state is no longer Play, and once the
        // panel routine restores Play the manager's latch refuses a second result.
        owner->GameFinished();
        return;
    }
    // With a fixed step of 0.02 and the default speed of 4, each step adds 0.08, so a maximum of
    // 10 takes about 2.5 seconds. The clamp stops the timer exactly at the maximum, which the
    // check above needs to see it as full.
    catchTimer = std::clamp(catchTimer + engine::Time::fixedDeltaTime() * catchSpeed, 0.0f, catchValue);
    if (auto* bar = fillBar.Get()) bar->SetFillAmount(catchValue > 0.0f ? catchTimer / catchValue : 1.0f);
    if (auto* text = fillValue.Get()) text->SetText(MeterText(catchTimer, catchValue));
}

// The meter keeps its value, so a bike that slips out and returns continues from there. The
// suspect label stays hidden until Reseting shows it.
void MotoChaser::OnTriggerExit(engine::Collider& other) {
    if (!Counts(other)) return;
    if (PlayerMotoController* bike = controller.Get()) bike->isChasing = false;
    if (auto* ui = catchUI.Get()) ui->SetActive(false);
}

void MotoChaser::Reseting() {
    catchTimer = 0.0f;
    if (auto* bar = fillBar.Get()) bar->SetFillAmount(0.0f);
    if (auto* text = fillValue.Get()) text->SetText("0/100");
    if (auto* ui = catchUI.Get()) ui->SetActive(false);
    if (auto* label = suspectUI.Get()) label->SetActive(true);
}

// ---- crash -------------------------------------------------------------------------------------------

void MotoCrash::OnCollisionEnter(const engine::Collision& collision) {
    MotoLevelManager* owner = manager.Get();
    if (!owner || !owner->IsThatState(MotoState::Play)) return;
    if (!collision.collider || !collision.collider->CompareTag("Car")) return;
    // The loss is reported first, so the state is already Fail when the bodies start to move.
    owner->GameFailed();
    Crash(kContactForce);
}

void MotoCrash::Crash(float expForce) {
    if (engine::Collider* body = crashCollider.Get()) body->SetEnabled(false);
    // The police rider is the chosen character; the fleeing bike carries one rider.
    size_t rider = 0;
    if (isPolice) {
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::CarCrash);
        const int32_t selected = ZeltaSDK::DataModel::SelectedCharacter().Value();
        // An index outside the models falls back to the first rider: with three models, both -1
        // and 3 give 0.
        rider = selected >= 0 && static_cast<size_t>(selected) < models.size() ? static_cast<size_t>(selected) : 0;
    }
    // The animator goes off before the ragdoll goes on, since a running animator would keep posing
    // the same bones. The three lists are checked separately, so they may differ in length.
    if (rider < animators.size())
        if (engine::Animator* anim = animators[rider].Get()) anim->SetEnabled(false);
    // Detached from the bike, so the thrown rider no longer follows its movement.
    if (rider < models.size())
        if (engine::Transform* model = models[rider].Get()) model->SetParent(nullptr, true);
    if (rider < ragdoll.size())
        if (TolviHelper::RagdollController* doll = ragdoll[rider].Get()) doll->ChangeRagdoll(true, expForce);
    if (engine::Rigidbody* bike = motor.Get()) {
        bike->SetUseGravity(true);
        // Reseting freezes the body, so the constraints have to go before the force can move it.
        // The blast centre lies 2 units back along the world axis, inside the radius of 3, and so
        // pushes the bike forward.
        bike->SetConstraints(engine::RigidbodyConstraints::None);
        bike->AddExplosionForce(motorForce, bike->transform().position() + engine::Vector3::back * 2.0f, 3.0f);
    }
}

void MotoCrash::Reseting() {
    if (engine::Collider* body = crashCollider.Get()) body->SetEnabled(true);
    // Every rider is restored, not only the chosen one, because Crash does not record which rider
    // it threw.
    for (const auto& ref : animators)
        if (engine::Animator* anim = ref.Get()) anim->SetEnabled(true);
    for (const auto& ref : ragdoll)
        if (TolviHelper::RagdollController* doll = ref.Get()) doll->ResetRagdoll();
    if (engine::Rigidbody* bike = motor.Get()) {
        bike->SetUseGravity(false);
        // The speeds left over from the crash are cleared before the body is frozen, so the next
        // play does not begin with them.
        bike->SetVelocity(engine::Vector3::zero);
        bike->SetAngularVelocity(engine::Vector3::zero);
        bike->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
}

// ---- finish and progress -----------------------------------------------------------------------------

void MotoFinish::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Finish")) return;
    // There is no state check here: after a win, the manager's latch turns this loss away.
    if (MotoLevelManager* owner = manager.Get()) owner->GameFailed();
}

float MotoFinishUI::Fill() const {
    const MotoPathFollower* fleeing = enemy.Get();
    // An end of 0 would divide by zero: the bar stays empty.
    return fleeing && endValue > 0.0f ? fleeing->distanceTravelled / endValue : 0.0f;
}

void MotoFinishUI::FixedUpdate() {
    if (engine::Image* bar = fillbar.Get()) bar->SetFillAmount(Fill());
}

// ---- traffic -----------------------------------------------------------------------------------------

void ConstantForward::FixedUpdate() {
    const MotoLevelManager* owner = gameManager.Get();
    // Traffic stands still until the first tap.
    if (!owner || owner->IsThatState(MotoState::Wait)) return;
    const float step = engine::Time::fixedDeltaTime();
    const float factor = owner->acceleration;
    engine::Transform& t = transform();
    if (owner->IsThatState(MotoState::Play) || owner->IsThatState(MotoState::Fail)) {
        // Moves along the world's forward axis whatever the car's heading. At speed 6,
        // acceleration 0.5 and a step of 0.02 the car advances 0.06.
        t.SetPosition(t.position() + engine::Vector3::forward * (moveSpeed * factor * step));
        return;
    }
    // Won: swerve aside, then back straight.
    const float safeRotTime = rotTime > 0.0f ? rotTime : 1.0f;
    auto turn = [&] {
        // isLeft is used as a sign: 1 and -1 swerve to opposite sides, and 0 would not turn at
        // all. With an angle of 30, a rotTime of 1 and the timer at 0.5, the yaw is -15 degrees.
        // The rotation is set outright, not added to the current one.
        t.SetRotation(engine::Quaternion::Euler(0.0f, -static_cast<float>(isLeft) * maxRotAngle * timer / safeRotTime, 0.0f));
    };
    if (!rotDone) {
        timer += step * rotSpeed;
        t.SetPosition(t.position() + t.forward() * (moveSpeed * factor * step));
        turn();
        if (timer >= rotTime) rotDone = true;
    } else if (!fixBack) {
        // The timer now runs back down from about rotTime, which unwinds the yaw to straight. It
        // also scales the speed below, so at the default 6 the car slows from 6 to 3 at half time
        // and then to a stop.
        timer -= step * rotSpeed;
        t.SetPosition(t.position() + t.forward() * (timer * fixBackMoveSpeed * factor * step));
        turn();
        if (timer <= 0.0f) fixBack = true;
    }
}

// Clears only the progress of the swerve; position and rotation come back through CarResetter.
void ConstantForward::Reseting() {
    rotDone = false;
    fixBack = false;
    timer = 0.0f;
}

void EnemyRotator::OnTriggerEnter(engine::Collider& other) {
    const MotoLevelManager* owner = manager.Get();
    if (!owner || !owner->IsThatState(MotoState::Play) || !other.CompareTag("EnemyCar")) return;
    // A new contact restarts the lean from the beginning, even while the bike is still being
    // righted.
    rotateTimer = 0.0f;
    step = RotationStep::Rotate;
}

void EnemyRotator::Update() {
    engine::Transform* lean = rotateObject.Get();
    if (!lean) return;
    const float dt = engine::Time::deltaTime();
    if (step == RotationStep::Rotate) {
        if (rotateTimer <= rotateTime) {
            // The speed shortens this phase only: at 2, a rotateTime of 0.5 is over in a quarter
            // of a second, while the righting below runs on plain time.
            rotateTimer += dt * speed;
            const float roll = isLeft ? rotationAmount : -rotationAmount;
            // Each frame blends from the current rotation, not from the starting one, so the lean
            // closes faster than the timer's fraction suggests. A rotateTime of 0 uses the full
            // blend at once.
            lean->SetLocalRotation(engine::Quaternion::Slerp(lean->localRotation(), engine::Quaternion::Euler(0, 0, roll),
                                                             rotateTime > 0.0f ? rotateTimer / rotateTime : 1.0f));
        }
        if (rotateTimer > rotateTime) {
            rotateTimer = 0.0f;
            step = RotationStep::FixBack;
        }
    }
    // A separate test rather than an else, so righting begins in the same frame in which the lean
    // ends.
    if (step == RotationStep::FixBack) {
        if (rotateTimer <= fixBackTime) {
            rotateTimer += dt;
            lean->SetLocalRotation(engine::Quaternion::Slerp(lean->localRotation(), engine::Quaternion::identity,
                                                             fixBackTime > 0.0f ? rotateTimer / fixBackTime : 1.0f));
        } else {
            rotateTimer = 0.0f;
            step = RotationStep::None;
        }
    }
}

void EnemyRotator::Reseting() {
    rotateTimer = 0.0f;
    step = RotationStep::None;
}

void CarResetter::Reseting() {
    const MotoLevelManager* owner = gameManager.Get();
    for (size_t i = 0; i < cars.size(); ++i) {
        engine::Transform* car = cars[i].Get();
        if (!car) continue;
        car->gameObject().SetActive(true);
        // The pose number follows the slot, and an empty slot still uses up its number: with the
        // default start of 8, slot 2 takes pose 10. Slot 7 would reach 15, the camera's follow
        // pose. Without a pose the car is activated but stays where it is.
        if (const TolviHelper::ETransform* pose = owner ? owner->Pose(indexStart + i) : nullptr)
            ApplyPose(*car, *pose, true);
    }
}

}  // namespace MotoLevel
