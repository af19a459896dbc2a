#pragma once
// Pointer events on colliders: once a frame at the input stage, one ray from the main camera through
// the pointer picks the nearest collider, and the handlers of IMouseHandler hear what changed.
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class ColliderPointerEvents {
public:
    void Run();

private:
    Ref<Collider> hover_;
    Ref<Collider> pressed_;
};

}  // namespace engine
