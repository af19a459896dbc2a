/*
 * Undoes an insignia's flight by restoring its parent, visibility, position and rotation; scale is
 * left for the next flight to set.
 */
#include "progression/RankModel.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"

void RankModel::Reset() {
    engine::Transform* object = rankObject.Get();
    if (!object) return;
    object->SetParent(parent.Get(), true);
    object->gameObject().SetActive(false);
    object->SetPosition(engine::Vector3(0.0f, 3.75f, -2.1f));
    object->SetLocalRotation(engine::Quaternion::identity);
}
