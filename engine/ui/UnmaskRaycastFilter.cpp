/*
 * Asks the hole whether it contains the point and returns the opposite.
 */
#include "engine/ui/UnmaskRaycastFilter.h"

#include "engine/ui/Unmask.h"

namespace engine {

bool UnmaskRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint) const {
    const Unmask* hole = targetUnmask.Get();
    return !(hole && hole->Contains(screenPoint));
}

}  // namespace engine
