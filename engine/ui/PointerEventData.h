#pragma once
// What a pointer handler learns about the pointer: where it is and was pressed, how far it moved this
// frame, and which objects the event system chose for the press, the drag and the hover.
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;
class GameObject;

class PointerEventData {
public:
    PointerEventData() = default;
    explicit PointerEventData(EventSystem* system) : eventSystem(system) {}

    EventSystem* eventSystem = nullptr;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;  // the topmost object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
