/*
 * Connects a fight tool to the suspect's counter-attack: ArmCounter hands the counter two
 * callbacks, one that blocks input and shakes the camera on a hit, and one that disarms the tool
 * on a loss.
 */
#include "minigames/shared/fightkit/FightToolBase.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/DelayedCall.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"

void FightToolBase::OnHitted() {
    // A second hit restarts the block. Without this stop, hits at 0 and 0.3 s would give input
    // back at 0.5 s instead of 0.8 s.
    engine::StopDelayedCall(*this, _hitCor);
    _hitReady = false;
    engine::Ref<FightToolBase> self(this);
    _hitCor = engine::StartDelayedCall(*this, kHitBlockTime, [self] {
        if (self) self->_hitReady = true;
    });
    ShakeCamera(0.3f, 0.025f);
}

void FightToolBase::OnHitLose() {
    // The losing hit runs OnHitted first, so its delayed call can still set _hitReady later; the
    // cleared _initialized is what keeps the tool idle.
    _initialized = false;
    _hitReady = false;
}

void FightToolBase::ArmCounter(engine::Animator* animator) {
    auto* counter = hitManager.Get();
    if (!counter) return;
    counter->gameObject().SetActive(true);
    engine::Ref<FightToolBase> self(this);
    counter->Init(
        animator,
        [self] {
            if (self) self->OnHitLose();
        },
        [self] {
            if (self) self->OnHitted();
        });
}

void FightToolBase::ShakeCamera(float duration, float strength) {
    _camTwe.Kill();
    if (auto* cam = camTra.Get()) _camTwe = engine::Tweens::ShakePosition(*cam, duration, strength, 10, 90.0f, false, true);
}

void FightToolBase::NotifyOwnersArrestFinished() {
    if (auto* border = borderUI.Get()) border->OnArrestFinish();
    if (auto* kabin = kabinUI.Get()) kabin->OnArrestFinish();
}

// With a 0.02 s physics step this is 0.04, so a dragged object covers 4% of the remaining way per
// frame.
float FightToolBase::DragFraction() { return engine::Mathf::Clamp01(2.0f * engine::Time::fixedDeltaTime()); }
