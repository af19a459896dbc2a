/*
 * Flies a reward amount to its counter, then plays a short landing there. Enabling the item starts
 * Fly, whose tween ends in Arrive; the icon's pop then ends in EndPop, which restores the
 * destination and deactivates the item. _landed is true from Arrive until EndPop and tells Fly and
 * LandNow what is left to undo or run.
 */
#include "flow/mainmenu/UFOItem.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIText.h"

namespace {
// With the default speed of 1 the item lands 1.25 seconds after Fly, and the pop adds another 0.5.
constexpr float kStartDelay = 0.25f;
constexpr float kPopDuration = 0.5f;
}  // namespace

void UFOItem::OnEnable() { Fly(); }

void UFOItem::Fly() {
    // Both tweens stop before any state is reset, so the earlier run's completion cannot land or
    // hide the new flight.
    _itemTwn.Kill();
    _endPointTwn.Kill();
    // A pop cut short still gives the destination back.
    if (_landed) RestoreDestination();
    _landed = false;

    engine::RectTransform* rect = rectTra.Get();
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect) rect->SetAnchoredPosition(showPos);
    if (engine::UIText* text = rewardTxt.Get()) text->SetText(std::string("+").append(std::to_string(_rewardAmount)));
    if (engine::GameObject* visible = content.Get()) visible->SetActive(true);

    engine::GameObject* target = endPointParticle.Get();
    if (!target) {
        // Nowhere to fly: land where it stands, so its landing actions are never lost.
        Arrive();
        return;
    }
    // The callback tests this reference first, so a tween that outlives the item does nothing.
    engine::Ref<UFOItem> self(this);
    auto onArrive = [self] {
        if (self) self->Arrive();
    };
    const engine::Vector3 targetWorld = target->transform().position();
    if (!rect) {
        _itemTwn = engine::Tweens::Move(transform(), targetWorld, speed)
                       .SetDelay(kStartDelay)
                       .SetEase(engine::Ease::InBack)
                       .OnComplete(onArrive);
        return;
    }
    // UI layout places elements by their anchored position, so the flight moves that.
    engine::Transform* parent = rect->parent();
    const engine::Vector3 targetLocal = parent ? parent->InverseTransformPoint(targetWorld) : targetWorld;
    // The offset is measured in the parent's space and added to the anchored position, since the
    // two positions can differ by the anchor. Local (110, 70), anchored (10, 20) and target (300,
    // 270) give offset (190, 200) and end point (200, 220).
    const engine::Vector3 offset = targetLocal - rect->localPosition();
    const engine::Vector2 to{rect->anchoredPosition().x + offset.x, rect->anchoredPosition().y + offset.y};
    _itemTwn = engine::Tweens::AnchorPos(*rect, to, speed)
                   .SetDelay(kStartDelay)
                   .SetEase(engine::Ease::InBack)
                   .OnComplete(onArrive);
}

void UFOItem::Arrive() {
    if (engine::GameObject* visible = content.Get()) visible->SetActive(false);
    if (engine::GameObject* particle = endPointParticle.Get()) particle->SetActive(true);
    // Set before the actions run, so an action that calls LandNow does not run them a second time.
    _landed = true;
    onEndAction.Invoke();
    // A landing action may have ended this flight already (the page hidden, the item shown again).
    if (!_landed || !gameObject().activeSelf()) return;
    if (engine::Animator* animator = hedefAnimator.Get()) animator->SetEnabled(false);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::IslandGiveDia);
    engine::Transform* icon = endPointScaleObj.Get();
    if (!icon) {
        EndPop();
        return;
    }
    icon->SetLocalScale({0.8f, 0.8f, 0.0f});
    engine::Ref<UFOItem> self(this);
    _endPointTwn = engine::Tweens::Scale(*icon, engine::Vector3::one, kPopDuration)
                       .SetEase(engine::Ease::OutElastic)
                       .OnComplete([self] {
                           if (self) self->EndPop();
                       });
}

void UFOItem::EndPop() {
    RestoreDestination();
    _landed = false;
    // Deactivating comes last, when the flag is already clear for the next OnEnable.
    gameObject().SetActive(false);
}

void UFOItem::RestoreDestination() {
    if (engine::Animator* animator = hedefAnimator.Get()) animator->SetEnabled(true);
    if (engine::GameObject* particle = endPointParticle.Get()) particle->SetActive(false);
}

bool UFOItem::LandNow() {
    if (!gameObject().activeSelf()) return false;
    _itemTwn.Kill();
    _endPointTwn.Kill();
    if (!_landed) {
        if (engine::GameObject* visible = content.Get()) visible->SetActive(false);
        _landed = true;
        onEndAction.Invoke();
    }
    // A killed pop can leave the icon at some scale between its start and full size.
    if (engine::Transform* icon = endPointScaleObj.Get()) icon->SetLocalScale(engine::Vector3::one);
    EndPop();
    return true;
}
