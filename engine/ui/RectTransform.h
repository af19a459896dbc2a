#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (min and max corner); the pivot is the fraction
// of the own rectangle that sits at the local position. anchoredPosition is the pivot's offset from
// the anchor reference point (the anchors' rectangle at the pivot's fractions), sizeDelta what the
// own size adds to the anchors' rectangle. offsetMin/offsetMax are the corners' offsets from their
// anchors. Setting any of these moves the element's local position at once, and its descendants'
// too, so the world position of an element of a screen-overlay canvas is always its screen pixel.
// Writing the local or world position of an element moves its anchored position with it.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }

    // The object's rect transform, or null when it has a plain one (no cast: the transform knows).
    static RectTransform* Of(const GameObject& object) {
        Transform& t = object.transform();
        return t.isRectTransform() ? static_cast<RectTransform*>(&t) : nullptr;
    }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_); }
    void SetOffsetMax(Vector2 value);
    // Stretch to the parent's whole rectangle (anchors 0..1, no offsets).
    void StretchToParent();
    // The size along one axis (0 x, 1 y), kept relative to the anchors, as a layout sets it.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The own rectangle in local space, the pivot at the origin.
    Rect rect() const;
    // The parent's rectangle in its local space; the screen for a root element.
    Rect ParentRect() const;
    // Corners in world space (screen pixels on an overlay canvas): bottom-left, top-left, top-right,
    // bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The centre of the rectangle in world space.
    Vector3 WorldCenter() const;

    // The screen point in this element's local space (the pivot at the origin).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Re-derives the local positions of this element and of every element below it from their rects.
    void RefreshLayoutPositions();

    // Overlay canvases size their root element to the screen through this.
    void SetRootRect(Vector2 size, Vector3 position, float scale);

private:
    friend class LayoutTracker;

    // Writes a setting, and tells the layout when the value is new.
    void Set(Vector2& field, Vector2 value);
    void Changed();
    // The own rectangle inside a parent rectangle.
    Rect RectWithin(const Rect& parent) const;
    void RefreshWithin(const Rect& parent);
    // A local position written from outside the layout becomes the anchored position that gives it,
    // so the layout keeps it where it was put.
    void AdoptLocalPosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    bool isRoot_ = false;
    Vector2 rootSize_;
};

}  // namespace engine
