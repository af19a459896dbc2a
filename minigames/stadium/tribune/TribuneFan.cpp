/*
 * Carries a fan through one use: ApplyJersey sets its role and callback, OnTapped catches it,
 * RunAway moves it off and hides it, and ResetForReuse returns it to a hidden, neutral state. The
 * idle pose has to be recorded before the first run, because that is what a reset restores.
 */
#include "minigames/stadium/tribune/TribuneFan.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"

void TribuneFan::RecordIdlePose() {
    // Both Awake and the pool call this; a later call must not replace the idle pose with a turned
    // one.
    if (_poseRecorded) return;
    _idleLocalRotation = transform().localRotation();
    _idleLocalScale = transform().localScale();
    _poseRecorded = true;
}

void TribuneFan::ApplyJersey(const TribuneJerseyCombo* combo, bool isIntruder, bool isOnLeftSide,
                             std::function<void()> onCaught) {
    // The role and callback are set before the material checks, so an intruder without a jersey
    // material can still be caught.
    _isCaught = false;
    _onCaughtCallback = std::move(onCaught);
    _isOnLeftSide = isOnLeftSide;
    _isIntruder = isIntruder;
    gameObject().SetActive(true);
    if (!combo || skinnedRenderers.empty()) return;
    const std::shared_ptr<engine::Material>& jersey = isIntruder ? combo->intruderJerseyMaterial : combo->normalJerseyMaterial;
    if (!jersey) return;
    for (const auto& ref : skinnedRenderers)
        if (engine::SkinnedMeshRenderer* renderer = ref.Get()) renderer->SetSharedMaterial(jersey);
    if (randomizeIdleSpeed && animator) animator->SetSpeed(engine::Random::Range(idleSpeedMin, idleSpeedMax));
}

void TribuneFan::OnTapped() {
    if (!_isIntruder || _isCaught) return;
    // Set before the callback runs, so another tap during the run cannot count the same intruder
    // twice.
    _isCaught = true;
    if (catchVibrationEnabled) ZeltaSDK::Helper::Vibrate(catchVibration);
    if (catchSoundEnabled)
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(catchSound);
    RunAway();
    // Last: the callback may end the level.
    if (_onCaughtCallback) _onCaughtCallback();
}

void TribuneFan::RunAway() {
    if (animator) {
        // Undoes the slowed idle speed, which would otherwise play the run at about half pace.
        animator->SetSpeed(1.0f);
        if (!runTrigger.empty()) animator->SetTrigger(runTrigger);
    }
    const float s = _isOnLeftSide ? -sideRunDistance : sideRunDistance;
    const float f = forwardRunDistance;
    engine::Transform& t = transform();
    engine::Sequence run = engine::Sequence::Create();
    // Ties the run to the transform, the same key ResetForReuse passes to Kill.
    run.SetTarget(t);
    // A run shorter than 0.01 has no usable direction to face. The defaults give 25 + 4 = 29, well
    // above the limit.
    if (faceRunDirection && s * s + f * f > 1e-4f) {
        engine::Quaternion facing = engine::Quaternion::LookRotation(engine::Vector3{s, 0, f}.normalized(), engine::Vector3::up);
        if (std::fabs(facingYOffsetDegrees) > 0.01f) facing = facing * engine::Quaternion::Euler(0, facingYOffsetDegrees, 0);
        run.Join(engine::Tweens::LocalRotateQuaternion(t, facing, facingTurnDuration).SetEase(engine::Ease::OutQuad));
    }
    // Joined to the turn, so both start together: 0.2 s of turning within 1.5 s of running. A
    // left-side fan at x -1.25, z -1.75 ends at x -6.25, z 0.25.
    run.Join(engine::Tweens::LocalMove(t, t.localPosition() + engine::Vector3{s, 0, f}, runDuration).SetEase(runEase));
    engine::Ref<TribuneFan> self(this);
    run.OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void TribuneFan::ResetForReuse() {
    _onCaughtCallback = nullptr;
    _isIntruder = false;
    _isCaught = false;
    // Stops a run in progress before the pose is restored; otherwise its turn would overwrite the
    // rotation and its end would hide a reused seat.
    engine::Tweens::Kill(transform());
    if (_poseRecorded) {
        transform().SetLocalRotation(_idleLocalRotation);
        transform().SetLocalScale(_idleLocalScale);
    }
    if (animator) animator->Rebind();
    gameObject().SetActive(false);
}
