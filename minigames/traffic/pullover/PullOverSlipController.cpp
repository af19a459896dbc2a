/*
 * Runs the fine slip through a timed chain: ActivateSlip pops the printer in, SlipAnimation plays
 * the print and slides the paper away, and CloseSlip resets the parts and tells the manager, if
 * one is set. Callbacks hold a Ref to the controller and stop quietly when it is gone.
 */
#include "minigames/traffic/pullover/PullOverSlipController.h"

#include <memory>

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/pullover/PullOverManager.h"

void PullOverSlipController::ResetSlip() {
    if (slipChild) slipChild->SetLocalPosition(engine::Vector3::zero);
    if (slipAnimator) slipAnimator->gameObject().SetActive(false);
    if (postMachine) postMachine->SetActive(false);
}

bool PullOverSlipController::IsShowing() const { return postMachine && postMachine->activeInHierarchy(); }

void PullOverSlipController::ActivateSlip() {
    engine::Ref<PullOverSlipController> self(this);
    auto afterPop = [self] {
        // The printer may have been put away by ResetSlip during the pop, in which case the slip
        // must stay hidden.
        if (!self || !self->postMachine || !self->postMachine->activeSelf()) return;
        if (self->slipAnimator) self->slipAnimator->gameObject().SetActive(true);
    };
    if (engine::GameObject* printer = postMachine.Get()) {
        // Read before it is zeroed, so the tween can grow the printer back to its own size. Delay
        // and pop take 0.9 s, which leaves 0.4 s before printing starts at 1.3 s.
        const engine::Vector3 scale = printer->transform().localScale();
        printer->transform().SetLocalScale(engine::Vector3::zero);
        printer->SetActive(true);
        engine::Tweens::Scale(printer->transform(), scale, 0.6f).SetDelay(0.3f).SetEase(engine::Ease::OutBounce).OnComplete(afterPop);
    }
    if (!gameObject().activeInHierarchy()) {
        // A slip that cannot run its own routines still closes at its usual time, so its owner
        // hears of it (the pull-over brings its interview back then).
        auto clock = std::make_shared<float>(0.0f);
        // The clock's value is not used; the tween serves only as a timer.
        engine::Tweens::To([clock] { return *clock; }, [clock](float v) { *clock = v; }, 1.0f, kClosesAfter)
            .OnComplete([self] {
                if (self) self->CloseSlip();
            });
        return;
    }
    StartCoroutine(MHelper::DelayedAction(1.3f, [self] {
        if (!self) return;
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Pos);
        self->SlipAnimation();
    }));
}

void PullOverSlipController::SlipAnimation() {
    if (slipAnimator && slipAnimator->gameObject().activeInHierarchy()) slipAnimator->Play("SlipAnimation");
    engine::Ref<PullOverSlipController> self(this);
    StartCoroutine(MHelper::DelayedAction(1.5f, [self] {
        if (!self) return;
        engine::Transform* slip = self->slipChild.Get();
        // Without paper to slide the sequence closes at once, 0.5 s early, so the manager is still
        // told.
        if (!slip) {
            self->CloseSlip();
            return;
        }
        engine::Tweens::MoveX(*slip, slip->position().x - 0.4f, 0.5f).OnComplete([self] {
            if (self) self->CloseSlip();
        });
    }));
}

void PullOverSlipController::CloseSlip() {
    ResetSlip();
    if (_manager) _manager->CloseFineTicker();
}
