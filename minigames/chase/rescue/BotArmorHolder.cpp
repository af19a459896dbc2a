/*
 * Takes one armour piece through being worn, worn down and handed back. SetTransform fastens it to
 * a slot and refills its points, GetDamage counts them down while isActive holds, and a break or a
 * direct return ends the wear. Both ways back raise ReturnPoolEvent, which is shared with whoever
 * passed it to Init. breakCor holds the return that waits for the fall, so a direct return cancels
 * it first.
 */
#include "minigames/chase/rescue/BotArmorHolder.h"

#include "core/timers/MHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Rescue {

engine::Rigidbody* BotArmorHolder::Body() {
    if (!rb) rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    return rb.Get();
}

engine::GameObject& BotArmorHolder::Model() { return model ? *model : gameObject(); }

void BotArmorHolder::ResetItem() {
    if (engine::Rigidbody* body = Body()) body->SetIsKinematic(false);
    gameObject().SetActive(false);
    isActive = false;
}

void BotArmorHolder::SetTransform(engine::Transform& parent, const TransformData& transformData) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(transformData.position);
    transform().SetLocalRotation(engine::Quaternion::Euler(transformData.rotation));
    transform().SetLocalScale(transformData.scale);
    gameObject().SetActive(true);
    Model().SetActive(true);
    if (engine::Rigidbody* body = Body()) body->SetIsKinematic(true);
    isActive = true;
    tmpArmorAmount = armorData.armorAmount;
}

void BotArmorHolder::GetDamage(int32_t damage) {
    if (!isActive) return;
    // With 50 points left, two hits of 30 leave 20 and then -10; the second breaks the piece and
    // the surplus is dropped.
    tmpArmorAmount -= damage;
    if (tmpArmorAmount <= 0) OnArmorBreak();
}

void BotArmorHolder::ReturnToPool() {
    isActive = false;
    if (breakCor) StopCoroutine(breakCor);
    breakCor = {};
    if (ReturnPoolEvent) ReturnPoolEvent->Invoke(this);
    else ResetItem();
}

void BotArmorHolder::OnArmorBreak() {
    isActive = false;
    // The true keeps the world pose, so the piece falls from where it was worn instead of jumping.
    transform().SetParent(nullptr, true);
    if (engine::Rigidbody* body = Body()) body->SetIsKinematic(false);
    if (breakCor) StopCoroutine(breakCor);
    breakCor = {};
    if (!gameObject().activeInHierarchy()) {
        // A hidden piece has nothing to show falling.
        ReturnToPool();
        return;
    }
    engine::Ref<BotArmorHolder> self(this);
    breakCor = StartCoroutine(MHelper::DelayedAction(kReturnDelay, [self] {
        if (!self) return;
        if (self->ReturnPoolEvent) self->ReturnPoolEvent->Invoke(self.Get());
        self->Model().SetActive(false);
    }));
}

}  // namespace Rescue
