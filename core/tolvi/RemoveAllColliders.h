#pragma once
#include "engine/objects/Behaviour.h"

namespace TolviHelper {

// Strips colliders from an object tree.
class RemoveAllColliders : public engine::Behaviour {
public:
    // Destroys at once every collider, of any kind, on this object and its active descendants.
    void RemoveEmptyMeshColliders();
};

}  // namespace TolviHelper
