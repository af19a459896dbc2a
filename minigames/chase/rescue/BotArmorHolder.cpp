#include "minigames/chase/rescue/BotArmorHolder.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Rescue {

void BotArmorHolder::ResetItem() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    gameObject().SetActive(false);
    isWorn = false;
}

void BotArmorHolder::SetTransform(engine::Transform& parent, const TransformData& data) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(data.position);
    transform().SetLocalRotation(engine::Quaternion::Euler(data.rotation));
    transform().SetLocalScale(data.scale);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    gameObject().SetActive(true);
    isWorn = true;
}

}  // namespace Rescue
