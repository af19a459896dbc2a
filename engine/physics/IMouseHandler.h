#pragma once
#include <cstddef>

namespace engine {

// Implemented by enabled components on an object whose collider the main camera's pointer ray meets.
// Sent at the input stage, before Update:
//   OnMouseEnter / OnMouseExit when the nearest collider under the pointer changes, OnMouseOver each
//   frame it stays; OnMouseDown in the press frame; OnMouseDrag in the later frames the press is held;
//   OnMouseUp on release to the collider that got the press, then OnMouseUpAsButton when the pointer
//   is still over it.
class IMouseHandler {
public:
    IMouseHandler() { ++live_; }
    IMouseHandler(const IMouseHandler&) { ++live_; }
    IMouseHandler& operator=(const IMouseHandler&) = default;
    virtual ~IMouseHandler() { --live_; }
    // How many handlers exist: with none, the pointer ray is not cast at all.
    static size_t liveCount() { return live_; }

    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

private:
    static inline size_t live_ = 0;
};

}  // namespace engine
