/*
 * Reports each hit with its head flag, and enables the zone's collider again on request.
 */
#include "minigames/chase/rescue/HumanoidCollider.h"

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"

namespace Rescue {

void HumanoidCollider::Awake() { _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>()); }

void HumanoidCollider::GetDamage(int32_t damage) {
    // The same record is refilled for each hit, so a listener keeping the pointer will see later
    // values.
    textData->Damage = damage;
    textData->isHeadShot = isHead;
    OnGetHit.Invoke(textData);
}

void HumanoidCollider::OpenCollider() {
    if (!_collider) _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    if (engine::Collider* c = _collider.Get()) c->SetEnabled(true);
}

}  // namespace Rescue
