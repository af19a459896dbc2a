#pragma once

namespace engine {

// Implemented by enabled components on an object whose collider the main camera's pointer ray meets.
// Sent at the input stage, before Update:
//   OnMouseEnter / OnMouseExit when the nearest collider under the pointer changes, OnMouseOver each
//   frame it stays; OnMouseDown in the press frame; OnMouseDrag in the later frames the press is held;
//   OnMouseUp on release to the collider that got the press, then OnMouseUpAsButton when the pointer
//   is still over it.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
