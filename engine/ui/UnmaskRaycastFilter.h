#pragma once
// Goes on the dark overlay's graphic: inside the hole of `targetUnmask` the overlay takes no tap, so
// the element under the hole gets it; everywhere else the overlay blocks as any raycast target does.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Unmask;

class UnmaskRaycastFilter : public Behaviour, public ICanvasRaycastFilter {
public:
    Ref<Unmask> targetUnmask;

    // Without a hole (none set, or it is disabled or gone) the overlay blocks everywhere.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace engine
