/*
 * Setup fills the chip and starts one sequence: a punch of 0.4 s, then a rise with a fade of 0.9
 * s. Its completion asks for the object's destruction 0.6 s later, about 1.9 s after Setup.
 */
#include "core/ui/ClaimedRewardDisplayElement.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIText.h"

// Undoes the 0.8 or faded alpha that a flight leaves on the group.
void ClaimedRewardDisplayElement::OnDisable() {
    if (auto* group = contentCanvasGroup.Get()) group->alpha = 1.0f;
}

void ClaimedRewardDisplayElement::Setup(const std::string& rewardSprite, int32_t amount) {
    if (auto* icon = rewardIcon.Get()) icon->sprite = rewardSprite;
    if (auto* text = amountText.Get()) text->SetText(std::to_string(amount));

    auto* group = contentCanvasGroup.Get();
    if (group) group->alpha = 0.8f;
    engine::Sequence flight = engine::Sequence::Create();
    flight.Append(engine::Tweens::PunchScale(transform(), {0.4f, 0.4f, 0.4f}, kPunchSeconds, 8, 0.5f)
                      .SetEase(engine::Ease::OutQuad));
    // The target height is read now, before the punch plays. Without a parent to move, an equal
    // pause takes the rise's place, so the fade still has a step to join and the timing stays the
    // same.
    if (auto* parent = moveParent.Get())
        flight.Append(engine::Tweens::LocalMoveY(*parent, parent->localPosition().y + 25.0f, kRiseSeconds)
                          .SetEase(engine::Ease::OutQuad));
    else
        flight.AppendInterval(kRiseSeconds);
    if (group) flight.Join(engine::Tweens::Fade(*group, 0.0f, kRiseSeconds).SetEase(engine::Ease::InQuad));
    engine::Ref<ClaimedRewardDisplayElement> self(this);
    flight.OnComplete([self] {
        if (self) engine::Object::Destroy(&self->gameObject(), kDestroyDelay);
    });
}
