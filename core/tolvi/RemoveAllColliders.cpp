/*
 * Collects the colliders of the object and its active descendants first, then destroys them in a
 * second pass.
 */
#include "core/tolvi/RemoveAllColliders.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"

namespace TolviHelper {

void RemoveAllColliders::RemoveEmptyMeshColliders() {
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>()) colliders.emplace_back(c);
    // An entry whose reference has become empty by its turn is skipped.
    for (auto& c : colliders)
        if (engine::Collider* collider = c.Get()) engine::Object::DestroyImmediate(collider);
}

}  // namespace TolviHelper
