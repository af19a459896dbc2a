#pragma once
// A hole in a dark overlay: its own rectangle marks where the overlay lets the pointer through (see
// UnmaskRaycastFilter). It can fit itself over another element, also one on another canvas.
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

class RectTransform;

class Unmask : public Behaviour {
public:
    // When set, the hole follows this element every frame (after the layouts of LateUpdate).
    Ref<RectTransform> fitTarget;
    bool fitOnLateUpdate = false;

    // Places and sizes the hole over `target`'s rectangle on screen. The hole's parent must be a
    // rect transform; the hole keeps centre anchors.
    void FitTo(const RectTransform& target);
    // FitTo(fitTarget), when it is set.
    void FitTarget();

    // Whether the pointer at `screenPoint` is inside the hole; never while the hole is disabled or
    // inactive.
    bool Contains(Vector2 screenPoint) const;

    void LateUpdate() override;
};

}  // namespace engine
