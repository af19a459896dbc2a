/*
 * Gives layout groups their shared parts: which children take part, where the alignment starts
 * them, and how a position from the top-left corner becomes anchors and offsets. Derived groups
 * compute positions and sizes and pass them to SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <typeinfo>

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutGroup::LayoutGroup() {
    // The capture runs at a later poll, not during construction, so the virtual call reaches the
    // derived group's settings.
    LayoutTracker::Watch(*this, [](const Component& c, LayoutTracker::Inputs& inputs) {
        static_cast<const LayoutGroup&>(c).CaptureLayoutInputs(inputs);
    });
}

LayoutGroup::~LayoutGroup() { LayoutTracker::Unwatch(*this); }

void LayoutGroup::CaptureLayoutInputs(LayoutTracker::Inputs& inputs) const {
    inputs.Add(enabled());
    inputs.Add(padding);
    inputs.Add(childAlignment);
}

// A group needs a rect transform on its own object; without one this throws.
RectTransform& LayoutGroup::rectTransform() const {
    if (RectTransform* rt = RectTransform::Of(gameObject())) return *rt;
    throw std::bad_cast();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children()) {
        if (!child->activeInHierarchy() || child->IsDestroyed()) continue;
        RectTransform* rt = RectTransform::Of(*child);
        if (!rt) continue;
        bool ignored = false;
        for (const auto& c : child->components())
            if (auto* e = dynamic_cast<LayoutElement*>(c.get()); e && !e->IsDestroyed() && e->enabled() && e->ignoreLayout) ignored = true;
        if (!ignored) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum lists three columns per row: MiddleRight is 5, so x gives 5 % 3 = 2, or 1.0, and y
    // gives 5 / 3 = 1, or 0.5.
    const int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    // Width 400 with padding 10 on each side and content 300 leaves 80, so centring starts at 10 +
    // 40 = 50. When content is too large this is negative, and centred children spill over both
    // ends.
    const float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on one point the size delta is the child's size, so they are set before
    // the size and position.
    child.SetAnchorMin(Vector2(0.0f, 1.0f));
    child.SetAnchorMax(Vector2(0.0f, 1.0f));
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    // The anchored position locates the pivot, not the edge: pos 10, size 100 and pivot 0.5 give
    // 60 on x and -60 on y.
    Vector2 anchored = child.anchoredPosition();
    // x grows right from the left edge; y grows down from the top edge.
    anchored[axis] = axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
