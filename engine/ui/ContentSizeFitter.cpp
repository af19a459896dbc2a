/*
 * Resizes the element's own rect from the sizes LayoutRebuilder reports, and registers the inputs
 * that affect the result with LayoutTracker from construction to destruction. Without a rect
 * transform SetLayout does nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    LayoutTracker::Watch(*this, [](const Component& c, LayoutTracker::Inputs& inputs) {
        const auto& f = static_cast<const ContentSizeFitter&>(c);
        inputs.Add(f.enabled());
        inputs.Add(f.horizontalFit);
        inputs.Add(f.verticalFit);
    });
}

ContentSizeFitter::~ContentSizeFitter() { LayoutTracker::Unwatch(*this); }

void ContentSizeFitter::SetLayout() {
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    // Axis 0 is horizontal and is resized first, so the vertical size is asked for when the new
    // width is already set.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        float size = mode == FitMode::MinSize ? LayoutRebuilder::GetMinSize(*rt, axis) : LayoutRebuilder::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis, size);
    }
}

}  // namespace engine
