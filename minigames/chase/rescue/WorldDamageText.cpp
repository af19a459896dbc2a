/*
 * Shows one damage number and sends it back to its pool when its rise is over. Init runs once per
 * object and leaves it hidden; OpenText may then be called again and again, each call restarting
 * the movement.
 */
#include "minigames/chase/rescue/WorldDamageText.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"

namespace Rescue {

const engine::Color WorldDamageText::kHeadShotColor{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color WorldDamageText::kBodyColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

void WorldDamageText::Init(std::shared_ptr<ReturnEvent> returnEvent) {
    returnToPoolEvent = std::move(returnEvent);
    damageText = engine::Ref<engine::UIText>(GetComponent<engine::UIText>());
    // Waits hidden until OpenText switches it on.
    gameObject().SetActive(false);
}

void WorldDamageText::OpenText(const WorldTextData& textData) {
    gameObject().SetActive(true);
    // Places the number at the hit's screen point; the local y is then replaced below, so the
    // height of the hit doesn't affect where the rise begins.
    transform().SetPosition(textData.startPos);
    if (engine::UIText* label = damageText.Get()) {
        label->SetText(std::to_string(textData.Damage));
        label->color = textData.isHeadShot ? kHeadShotColor : kBodyColor;
    }
    engine::Vector3 local = transform().localPosition();
    local.y = kStartY;
    transform().SetLocalPosition(local);
    // A number reused before its rise ended starts over.
    rise.Kill();
    engine::Ref<WorldDamageText> self(this);
    rise = engine::Tweens::LocalMoveY(transform(), kEndY, kRiseSeconds)
               .SetEase(engine::Ease::OutQuart)
               .SetUpdate(engine::UpdateType::Fixed)
               .OnComplete([self] {
                   // The number doesn't hide itself; the pool does that when it receives this
                   // event.
                   if (self && self->returnToPoolEvent) self->returnToPoolEvent->Invoke(self.Get());
               });
}

}  // namespace Rescue
