#pragma once
// A component on a raycast target (or above it) that can refuse a hit at a point: the event system
// then looks past that graphic, as if it were not there.
#include "engine/math/Vector2.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // False lets the pointer through the graphic at `screenPoint`.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
