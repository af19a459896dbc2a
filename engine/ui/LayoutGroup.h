#pragma once
// Base of the components that place their children: padding, the alignment of the children inside
// the padded area, and the sizes the group asks of its own parent.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Min, preferred and flexible size along an axis (0 x, 1 y), padding included.
    virtual float MinSize(int axis) = 0;
    virtual float PreferredSize(int axis) = 0;
    virtual float FlexibleSize(int axis) { return -1.0f; }
    // Places the children inside this element's rect.
    virtual void SetLayout() = 0;

    RectTransform& rectTransform() const;

    ~LayoutGroup() override;

protected:
    LayoutGroup();
    // The settings the group's layout reads, for the layout tracker's comparison.
    virtual void CaptureLayoutInputs(LayoutTracker::Inputs& inputs) const;
    // Children that take part: active, with a rect transform, not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // 0, 0.5 or 1: where the alignment puts the children along the axis.
    float AlignmentOnAxis(int axis) const;
    // The start of the children's area along the axis for children needing `requiredSpace`.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top-left corner and places it `pos` from that corner along the axis,
    // optionally sizing it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

}  // namespace engine
