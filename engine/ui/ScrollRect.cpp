/*
 * Scrolls by changing the content's anchored position, measuring everything in the viewport's
 * local space so that differing scales cancel out. Drags and SetNormalizedPosition both end in
 * MoveContent, which drops disabled axes, clamps the move and raises onValueChanged. Range and
 * offset are measured afresh on each call rather than cached.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    // The reference cast throws std::bad_cast if no viewport is set and the own object has a plain
    // transform.
    return dynamic_cast<RectTransform&>(transform());
}

namespace {
// The bottom-left corner of `rt` in the local space of `view`.
Vector2 CornerIn(const RectTransform& view, const RectTransform& rt) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    const Vector3 local = view.InverseTransformPoint(corners[0]);
    return {local.x, local.y};
}
// Corners 0 and 2 are the bottom-left and top-right, so their difference is the full size,
// including the content's scale relative to the viewport.
Vector2 SizeIn(const RectTransform& view, const RectTransform& rt) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    const Vector3 a = view.InverseTransformPoint(corners[0]);
    const Vector3 b = view.InverseTransformPoint(corners[2]);
    return {b.x - a.x, b.y - a.y};
}
}  // namespace

Vector2 ScrollRect::ScrollRange() const {
    RectTransform* c = content.Get();
    if (!c) return Vector2::zero;
    const Vector2 contentSize = SizeIn(View(), *c);
    const Vector2 viewSize = View().rect().size();
    // Content smaller than the viewport gets range 0, which pins its corner to the viewport's.
    return {std::max(0.0f, contentSize.x - viewSize.x), std::max(0.0f, contentSize.y - viewSize.y)};
}

Vector2 ScrollRect::ContentOffset() const {
    RectTransform* c = content.Get();
    if (!c) return Vector2::zero;
    return CornerIn(View(), *c) - View().rect().min();
}

Vector2 ScrollRect::normalizedPosition() const {
    const Vector2 range = ScrollRange();
    const Vector2 offset = ContentOffset();
    // At the bottom-left end the content's corner sits at the viewport's; at the other end it lies
    // `range` below and left of it.
    Vector2 n;
    // An axis without range reports 0, which also avoids dividing by zero. With range 300 and
    // offset -75 the result is 0.25.
    for (int axis = 0; axis < 2; ++axis) n[axis] = range[axis] > 0.0f ? Mathf::Clamp01(-offset[axis] / range[axis]) : 0.0f;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    const Vector2 range = ScrollRange();
    const Vector2 offset = ContentOffset();
    Vector2 wanted;
    // MoveContent takes a relative move, so the current offset is subtracted: value 0.5 with range
    // 300 and offset -60 gives -150 + 60 = -90.
    for (int axis = 0; axis < 2; ++axis) wanted[axis] = -Mathf::Clamp01(value[axis]) * range[axis] - offset[axis];
    MoveContent(wanted);
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) viewportDelta.x = 0.0f;
    if (!vertical) viewportDelta.y = 0.0f;
    // Keep the content inside its range.
    const Vector2 range = ScrollRange();
    const Vector2 offset = ContentOffset();
    // Clamps the resulting offset, then turns it back into a move. With range 300 and offset -250,
    // a move of -100 is cut to -50.
    for (int axis = 0; axis < 2; ++axis) viewportDelta[axis] = Mathf::Clamp(offset[axis] + viewportDelta[axis], -range[axis], 0.0f) - offset[axis];
    if (viewportDelta == Vector2::zero) return;
    // Viewport units to the content's parent units.
    const Vector3 worldDelta = View().TransformPoint(Vector3(viewportDelta.x, viewportDelta.y, 0.0f)) - View().TransformPoint(Vector3::zero);
    Vector3 parentDelta = worldDelta;
    // Subtracting the transformed origin removes the translation, leaving a pure direction and
    // length.
    if (Transform* p = c->parent()) parentDelta = p->InverseTransformPoint(worldDelta) - p->InverseTransformPoint(Vector3::zero);
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(parentDelta.x, parentDelta.y));
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    // Both ends of the frame's pointer move are converted, so their difference is in viewport
    // units whatever the canvas scale.
    const Vector3 a = View().InverseTransformPoint(Vector3(eventData.position.x - eventData.delta.x, eventData.position.y - eventData.delta.y, 0.0f));
    const Vector3 b = View().InverseTransformPoint(Vector3(eventData.position.x, eventData.position.y, 0.0f));
    MoveContent(Vector2(b.x - a.x, b.y - a.y));
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

}  // namespace engine
