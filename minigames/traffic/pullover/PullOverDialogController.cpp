/*
 * Speaks a line by taking the first bubble of the driver's or the officer's list, waiting out a
 * delay, then growing the bubble from zero to full size. Closing only shrinks the scale back to
 * zero; the bubble's object stays active.
 */
#include "minigames/traffic/pullover/PullOverDialogController.h"

#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"

void PullOverDialogController::ShowDialogs(std::string dialog, bool isDriver, float delay, float closeBubbleTime) {
    auto& list = isDriver ? driverBubbles : policeBubbles;
    if (list.empty() || !list.front()) return;
    engine::Ref<PullOverTalkBubble> bubble = list.front();
    engine::Ref<PullOverDialogController> self(this);
    StartCoroutine(MHelper::DelayedAction(delay, [self, bubble, dialog, isDriver, closeBubbleTime] {
        // Either object may be gone once the delay has passed, so both are tested again.
        if (!self || !bubble) return;
        self->SetBubblePosition(bubble->transform());
        bubble->gameObject().SetActive(true);
        bubble->OpenBubble(dialog);
        if (!isDriver) {
            engine::Ref<engine::Transform> t(&bubble->transform());
            // Counted from the opening, which takes 0.1 + 0.3 s, so closeBubbleTime should exceed
            // 0.4 to keep the two scale tweens apart.
            engine::Tweens::Scale(*t, 0.0f, 0.6f).SetDelay(closeBubbleTime);
        }
    }));
}

void PullOverDialogController::SetBubblePosition(engine::Transform& bubble) {
    bubble.SetLocalScale(engine::Vector3::zero);
    engine::Tweens::Scale(bubble, 1.0f, 0.3f).SetEase(engine::Ease::OutExpo).SetDelay(0.1f);
}

void PullOverDialogController::CloseDriverBubble() {
    if (!driverBubbles.empty() && driverBubbles.front()) CloseBubble(driverBubbles.front()->transform());
}

void PullOverDialogController::CloseBubble(engine::Transform& bubble) { engine::Tweens::Scale(bubble, 0.0f, 0.6f); }
