#pragma once
// One element under the pointer, as the event system's raycast reports it.
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;  // of the element's canvas
    int depth = 0;         // drawing order within the canvases: higher is on top
    Vector2 screenPosition;

    bool isValid() const { return gameObject.IsAlive(); }
};

}  // namespace engine
