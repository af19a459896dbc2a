/*
 * Places a hole over another element and answers whether a screen point falls inside it. Fitting
 * carries two opposite corners of the target into the parent's space, then derives a size and a
 * centre from them. LateUpdate repeats the fit when asked to.
 */
#include "engine/ui/Unmask.h"

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Unmask::FitTo(const RectTransform& target) {
    auto* self = dynamic_cast<RectTransform*>(&gameObject().transform());
    auto* parent = gameObject().parent() ? dynamic_cast<RectTransform*>(&gameObject().parent()->transform()) : nullptr;
    if (!self || !parent) {
        Debug::LogWarning("Unmask.FitTo: the hole and its parent need rect transforms.", this);
        return;
    }
    Vector3 corners[4];
    // Only corners 0 and 2, the diagonal, are used below; their x and y are passed on as screen
    // coordinates.
    target.GetWorldCorners(corners);
    // Corners into the parent's space, whose origin is the parent's pivot.
    const Vector2 lowerLeft = parent->ScreenPointToLocalPoint(Vector2(corners[0].x, corners[0].y));
    const Vector2 upperRight = parent->ScreenPointToLocalPoint(Vector2(corners[2].x, corners[2].y));
    const Rect parentRect = parent->rect();
    // The anchors' reference point (centre anchors) relative to the parent's pivot.
    const Vector2 anchorPoint(parentRect.x + parentRect.width * 0.5f, parentRect.y + parentRect.height * 0.5f);
    self->SetAnchorMin({0.5f, 0.5f});
    self->SetAnchorMax({0.5f, 0.5f});
    self->SetPivot({0.5f, 0.5f});
    // With both anchors on one point, the size delta is the size itself.
    self->SetSizeDelta(upperRight - lowerLeft);
    // Anchored positions count from the anchor point, not the parent's pivot. In a parent 1000
    // wide with its pivot at the left edge, corners at 600 and 800 have their centre at 700, and
    // subtracting 500 leaves 200.
    self->SetAnchoredPosition((lowerLeft + upperRight) * 0.5f - anchorPoint);
}

void Unmask::FitTarget() {
    if (const RectTransform* target = fitTarget.Get()) FitTo(*target);
}

bool Unmask::Contains(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    const auto* self = dynamic_cast<const RectTransform*>(&gameObject().transform());
    return self && self->ContainsScreenPoint(screenPoint);
}

void Unmask::LateUpdate() {
    if (fitOnLateUpdate) FitTarget();
}

}  // namespace engine
