/*
 * Registers the element with the layout tracker for its whole life, so that direct writes to its
 * public fields are noticed by comparing captured values. The destructor must unregister it, since
 * the tracker keeps a raw pointer.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutTracker.h"

namespace engine {

LayoutElement::LayoutElement() {
    LayoutTracker::Watch(*this, [](const Component& c, LayoutTracker::Inputs& inputs) {
        const auto& e = static_cast<const LayoutElement&>(c);
        inputs.Add(e.enabled());
        inputs.Add(e.ignoreLayout);
        inputs.Add(e.minWidth);
        inputs.Add(e.minHeight);
        inputs.Add(e.preferredWidth);
        inputs.Add(e.preferredHeight);
        inputs.Add(e.flexibleWidth);
        inputs.Add(e.flexibleHeight);
    });
}

LayoutElement::~LayoutElement() { LayoutTracker::Unwatch(*this); }

}  // namespace engine
