/*
 * Plays the win scene as a chain driven first by physics steps, then by tweens. While the state is
 * Win, FixedUpdate steers the player's bike to a point beside the fleeing one and rolls both
 * forward until a timer reaches the kick; ZoomIn, Kick and BackToKick then follow one another
 * through tween completion. The tweens share lerpTimer, so each stage zeroes it before starting.
 * Reseting must run once before the first kick, because it records the leg's rest pose that
 * BackToKick returns to.
 */
#include "minigames/chase/moto/MotoWinController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/moto/MotoLevelManager.h"
#include "minigames/chase/moto/MotoParts.h"

namespace MotoLevel {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Euler angles in their positive form (0..360).
engine::Vector3 Positive(engine::Vector3 degrees) {
    // fmod keeps the sign of its input, hence the second step: -30 stays -30 and becomes 330,
    // while 370 becomes 10.
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        return a < 0.0f ? a + 360.0f : a;
    };
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

// Snapshot of the leg as a stage begins. The callbacks copy it, so they blend from a fixed start
// instead of from the value they have just written.
struct LegPose {
    engine::Vector3 pos, rot, hint;
};

}  // namespace

void MotoWinController::FixedUpdate() {
    const MotoLevelManager* owner = manager.Get();
    engine::Transform* bike = player.Get();
    const engine::Transform* fleeing = target.Get();
    if (!owner || !bike || !fleeing) return;
    const float d = (bike->position() - (fleeing->position() + followOfset)).sqrMagnitude();
    if (d <= kArrivedSqrDistance) sequenceStarted = true;
    if (!owner->IsThatState(MotoState::Win)) return;
    if (!sequenceStarted) GoPoint();
    if (!sequenceFinished) GoConstantForward();
}

// Moves at constant speed rather than easing. With getCloseSpeed 10 and a 0.02 s step it covers
// 0.2 units a call, less than the arrival radius of about 0.32 (the root of kArrivedSqrDistance),
// so it can't jump over the goal.
void MotoWinController::GoPoint() {
    engine::Transform* bike = player.Get();
    engine::Transform* fleeing = target.Get();
    if (!bike || !fleeing) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 toward = (fleeing->position() + followOfset) - bike->position();
    const float length = toward.magnitude();
    const engine::Vector3 direction = length > 0.00001f ? toward / length : engine::Vector3::zero;
    bike->SetPosition(bike->position() + direction * (getCloseSpeed * step));
    auto straighten = [step](engine::Transform* t) {
        if (t) t->SetLocalRotation(engine::Quaternion::Slerp(t->localRotation(), engine::Quaternion::identity, step));
    };
    straighten(bike);
    straighten(bike->childCount() > 0 ? bike->GetChild(0) : nullptr);
    straighten(fleeing);
}

// The amount is the distance for this one call, not a speed. Both bikes move equally, so the gap
// between them is kept.
void MotoWinController::MoveBothForward(float amount) {
    for (engine::Transform* t : {player.Get(), target.Get()})
        if (t) t->SetPosition(t->position() + engine::Vector3::forward * amount);
}

void MotoWinController::GoConstantForward() {
    const float step = engine::Time::fixedDeltaTime();
    // moveStopTime must not be below kickStartTime. With 2 and 1 the kick starts after about one
    // second; with 0.5 and 1 the timer would freeze just past 0.5 and the kick would never come.
    if (kickTimer <= moveStopTime) {
        kickTimer += step;
        MoveBothForward(moveConstantSpeed * step);
    }
    if (kickTimer >= kickStartTime && !kicked) {
        kicked = true;
        ZoomIn();
    }
}

// The tween starts from the current lerpTimer, so a caller that left it at lerpEndValue would get
// no motion. The callbacks hold a Ref and test it, because they can run after the controller is
// gone.
engine::Tween MotoWinController::LerpTimerTo(float duration) {
    engine::Ref<MotoWinController> self(this);
    engine::Tween tween = engine::Tweens::To([self] { return self ? self->lerpTimer : 0.0f; },
                                             [self](float v) {
                                                 if (self) self->lerpTimer = v;
                                             },
                                             lerpEndValue, duration);
    tween.SetTarget(*this);
    return tween;
}

void MotoWinController::ZoomIn() {
    if (auto* lines = speedLines.Get()) lines->Stop();
    // Ends the calls to GoConstantForward; from here the tween callbacks move the bikes.
    sequenceFinished = true;
    lerpTimer = 0.0f;
    engine::Ref<MotoWinController> self(this);
    LerpTimerTo(zoomDuration)
        .OnUpdate([self] {
            if (!self) return;
            self->MoveBothForward(self->moveForwardTwwenSpeed);
            if (engine::Transform* cam = self->camFollowTarget.Get()) {
                // Blends from the current position, so the shares compound and the camera runs
                // ahead of the timer: at 0.5 it closes half of what is left, and at 1 it lands on
                // the goal.
                const engine::Vector3 now = cam->localPosition();
                cam->SetLocalPosition(now + (self->camZoomTargetPos - now) * Clamp01(self->lerpTimer));
            }
            if (engine::Transform* lean = self->rotationPlayer.Get())
                lean->SetLocalRotation(engine::Quaternion::Slerp(engine::Quaternion::identity,
                                                                 engine::Quaternion::Euler(0, 0, kKickRoll), self->lerpTimer));
        })
        .OnComplete([self] {
            if (self) self->Kick();
        });
}

// Takes the leg from its snapshot to the kick pose; on completion the burst, the return and the
// crash are set off together. A missing target or hint gives a zero snapshot, and its part of the
// callback is skipped.
void MotoWinController::Kick() {
    lerpTimer = 0.0f;
    engine::Transform* leg = rLegTarget.Get();
    engine::Transform* hint = rLegHint.Get();
    const LegPose start{leg ? leg->localPosition() : engine::Vector3::zero,
                        leg ? Positive(leg->localEulerAngles()) : engine::Vector3::zero,
                        hint ? hint->localPosition() : engine::Vector3::zero};
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Tekme);
    engine::Ref<MotoWinController> self(this);
    LerpTimerTo(kickDuration)
        .OnUpdate([self, start] {
            if (!self) return;
            self->MoveBothForward(self->moveForwardTwwenSpeed);
            const float t = Clamp01(self->lerpTimer);
            if (engine::Transform* l = self->rLegTarget.Get()) {
                l->SetLocalPosition(start.pos + (self->rLegTargetPos - start.pos) * t);
                l->SetLocalRotation(engine::Quaternion::Slerp(engine::Quaternion::Euler(start.rot),
                                                              engine::Quaternion::Euler(self->rLegTargetRot), self->lerpTimer));
            }
            if (engine::Transform* h = self->rLegHint.Get()) h->SetLocalPosition(start.hint + (self->rLegHintTargetPos - start.hint) * t);
        })
        .OnComplete([self] {
            if (!self) return;
            if (auto* boom = self->boomEffect.Get()) boom->Play();
            self->BackToKick();
            if (MotoCrash* fleeing = self->kickMotor.Get()) fleeing->Crash(self->forcePower);
            self->thrown_ = true;
        });
}

// Starts two tweens that both write lerpTimer: camera and lean over zoomDuration, the leg over
// kickDuration. With 0.5 and 0.3 the leg's tween is the shorter by 0.2 s.
void MotoWinController::BackToKick() {
    lerpTimer = 0.0f;
    engine::Transform* leg = rLegTarget.Get();
    engine::Transform* hint = rLegHint.Get();
    const LegPose start{leg ? leg->localPosition() : engine::Vector3::zero,
                        leg ? Positive(leg->localEulerAngles()) : engine::Vector3::zero,
                        hint ? hint->localPosition() : engine::Vector3::zero};
    engine::Ref<MotoWinController> self(this);
    LerpTimerTo(zoomDuration).OnUpdate([self] {
        if (!self) return;
        if (engine::Transform* cam = self->camFollowTarget.Get()) {
            const engine::Vector3 now = cam->localPosition();
            cam->SetLocalPosition(now + (self->camFollowTargetPos - now) * Clamp01(self->lerpTimer));
        }
        if (engine::Transform* lean = self->rotationPlayer.Get())
            lean->SetLocalRotation(engine::Quaternion::Slerp(engine::Quaternion::Euler(0, 0, kKickRoll),
                                                             engine::Quaternion::identity, self->lerpTimer));
    });
    LerpTimerTo(kickDuration).OnUpdate([self, start] {
        if (!self) return;
        const float t = Clamp01(self->lerpTimer);
        if (engine::Transform* l = self->rLegTarget.Get()) {
            l->SetLocalPosition(start.pos + (self->rLegStartPos - start.pos) * t);
            l->SetLocalRotation(engine::Quaternion::Slerp(engine::Quaternion::Euler(start.rot),
                                                          engine::Quaternion::Euler(self->rLegStartRot), self->lerpTimer));
        }
        if (engine::Transform* h = self->rLegHint.Get()) h->SetLocalPosition(start.hint + (self->rLegHintStartPos - start.hint) * t);
    });
}

void MotoWinController::Reseting() {
    engine::Transform* leg = rLegTarget.Get();
    engine::Transform* hint = rLegHint.Get();
    // Recorded once, on the first call. Recording again on a later reset could take a leg still in
    // mid-kick for its rest pose.
    if (!isInited) {
        rLegStartPos = leg ? leg->localPosition() : engine::Vector3::zero;
        rLegStartRot = leg ? Positive(leg->localEulerAngles()) : engine::Vector3::zero;
        rLegHintStartPos = hint ? hint->localPosition() : engine::Vector3::zero;
        isInited = true;
    }
    if (const MotoLevelManager* owner = manager.Get())
        if (engine::Transform* cam = camFollowTarget.Get())
            if (const auto* pose = owner->Pose(MotoLevelManager::kCameraFollowPose)) cam->SetLocalPosition(pose->pos);
    if (leg) {
        leg->SetLocalPosition(rLegStartPos);
        leg->SetLocalEulerAngles(rLegStartRot);
    }
    if (hint) hint->SetLocalPosition(rLegHintStartPos);
    // Tweens already running finish their updates.
    lerpTimer = 0.0f;
    // Timer and flags go back together: a leftover kicked would block the next ZoomIn, a leftover
    // sequenceFinished the roll forward.
    kickTimer = 0.0f;
    sequenceStarted = false;
    sequenceFinished = false;
    kicked = false;
    thrown_ = false;
}

}  // namespace MotoLevel
