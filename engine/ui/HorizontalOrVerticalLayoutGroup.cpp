/*
 * Measures and places the children of a row or column, one axis at a time. ChildSizes gives one
 * child's minimum, preferred and flexible size, and Totals combines them into what the group asks
 * of its parent. SetAlongAxis compares those totals with the group's own rect, so the rect must
 * already have its final size. Along the row the children share the space; across it each child is
 * fitted alone.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CaptureLayoutInputs(LayoutTracker::Inputs& inputs) const {
    // The tracker sees a direct write to a field only through these bytes, so a setting that
    // affects the layout has to be added here.
    LayoutGroup::CaptureLayoutInputs(inputs);
    inputs.Add(spacing);
    inputs.Add(childForceExpandWidth);
    inputs.Add(childForceExpandHeight);
    inputs.Add(childControlWidth);
    inputs.Add(childControlHeight);
    inputs.Add(reverseArrangement);
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
    auto children = LayoutChildren();
    // Only placement needs the reversed order; Totals takes sums and maxima, so it reads the
    // children unreversed.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    return children;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (control) {
        s.min = LayoutRebuilder::GetMinSize(child, axis);
        s.preferred = LayoutRebuilder::GetPreferredSize(child, axis);
        s.flexible = LayoutRebuilder::GetFlexibleSize(child, axis);
    } else {
        // Equal minimum and preferred sizes keep the child's share at its present size when space
        // is short.
        s.min = s.preferred = child.sizeDelta()[axis];
        s.flexible = 0.0f;
    }
    // A flexible size of 0 becomes 1, while a child that asks for 3 keeps 3 and takes three times
    // the surplus.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    // True for x in a row and for y in a column.
    const bool alongRow = isVertical_ == (axis == 1);
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    Sizes total;
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        if (alongRow) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The loop added one gap per child, one too many: three children of 100 with spacing 10 reach
    // 330 and end at 320. With no children there is no gap to take back.
    if (alongRow && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    total.min += pad;
    total.preferred += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetAlongAxis(0);
    SetAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongRow = isVertical_ == (axis == 1);
    auto children = OrderedChildren();
    if (!alongRow) {
        const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            Sizes s = ChildSizes(*child, axis);
            // With size 200 and inner 180, a child preferring 80 gets 80 if it is not flexible and
            // 180 if it is. A minimum of 190 wins over the inner size, so the child runs into the
            // padding.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float inCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    // These totals include the padding, so they compare directly with the full size.
    const Sizes total = Totals(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // With nothing flexible, the surplus moves the whole block by the alignment. StartOffset
        // adds the padding itself, hence its removal from the argument. Otherwise a surplus of 80
        // over a flexible total of 2 gives 40 per unit.
        if (total.flexible == 0.0f)
            pos = StartOffset(axis, total.preferred - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0.0f;
    // Size 150 between a total minimum of 100 and preferred of 200 gives 0.5, so a child of 40 to
    // 80 gets 60. Below the total minimum this stays 0 and the children overflow. The test avoids
    // dividing by zero.
    if (total.min != total.preferred) minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        // Advances by the share, not by the child's own size, so uncontrolled children spread out
        // under force-expand.
        pos += childSize + spacing;
    }
}

}  // namespace engine
