/*
 * Pops speech up by scaling the bubble from zero to full size over half a second, and kills the
 * earlier tween before each reset so it cannot go on writing the scale of a bubble just closed or
 * reopened.
 */
#include "minigames/traffic/pullover/PullOverTalkBubble.h"

#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"

void PullOverTalkBubble::OpenBubble(const std::string& text) {
    bubbleTween.Kill();
    if (engine::Transform* t = bubbleTransform.Get()) {
        t->SetLocalScale(engine::Vector3::zero);
        bubbleTween = engine::Tweens::Scale(*t, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
    }
    if (talktText) talktText->SetText(text);
}

void PullOverTalkBubble::CloseBubble() {
    if (talktText) talktText->SetText("");
    bubbleTween.Kill();
    if (engine::Transform* t = bubbleTransform.Get()) t->SetLocalScale(engine::Vector3::zero);
}

std::string PullOverTalkBubble::Text() const { return talktText ? talktText->text() : std::string(); }
