/*
 * Turns anchors, pivot, offset and size into rectangles and local positions. Sizes are worked out
 * on demand, climbing through the parents' rects until a root element or the screen supplies one,
 * while positions are written on the way down by RefreshWithin. The setters store through Set,
 * which reports new values to LayoutTracker, and then call Changed to move this element and the
 * rect transforms below it. Where a call alters several settings, all are stored before the one
 * refresh.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstring>

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

namespace {
// Null both without a parent and under a parent with a plain transform; ParentRect then falls back
// to the screen.
const RectTransform* ParentRectTransform(const RectTransform& t) {
    const GameObject* p = t.gameObject().parent();
    return p ? RectTransform::Of(*p) : nullptr;
}
// Compares bits, not numbers: 0.0 and -0.0 count as different, while a NaN stored again with the
// same bits counts as unchanged.
bool SameBits(Vector2 a, Vector2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

// The field already holds the new value when the tracker is told. Positions are not refreshed
// here, so every caller ends with Changed.
void RectTransform::Set(Vector2& field, Vector2 value) {
    const bool changed = !SameBits(field, value);
    field = value;
    if (changed) LayoutTracker::RectChanged(*this);
}

void RectTransform::SetAnchorMin(Vector2 value) { Set(anchorMin_, value); Changed(); }
void RectTransform::SetAnchorMax(Vector2 value) { Set(anchorMax_, value); Changed(); }
void RectTransform::SetPivot(Vector2 value) { Set(pivot_, value); Changed(); }
void RectTransform::SetAnchoredPosition(Vector2 value) { Set(anchoredPosition_, value); Changed(); }
void RectTransform::SetSizeDelta(Vector2 value) { Set(sizeDelta_, value); Changed(); }

void RectTransform::SetOffsetMin(Vector2 value) {
    // The opposite corner must be read before sizeDelta_ is overwritten, since it is derived from
    // it. With pivot 0.5, size 100 and position 0 it is 50; a new minimum of -30 gives size 80 and
    // position -30 + 40 = 10, which leaves the maximum at 50.
    const Vector2 max = offsetMax();
    Set(sizeDelta_, max - value);
    Set(anchoredPosition_, value + Vector2::Scale(sizeDelta_, pivot_));
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    Set(sizeDelta_, value - min);
    Set(anchoredPosition_, min + Vector2::Scale(sizeDelta_, pivot_));
    Changed();
}

void RectTransform::StretchToParent() {
    Set(anchorMin_, Vector2::zero);
    Set(anchorMax_, Vector2::one);
    Set(anchoredPosition_, Vector2::zero);
    Set(sizeDelta_, Vector2::zero);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    const float parentSize = axis == 0 ? parent.width : parent.height;
    Vector2 sizeDelta = sizeDelta_;
    // The anchors already contribute a share of the parent, so only the rest is stored. For a
    // parent 200 wide with anchors 0.25 and 0.75, a size of 120 stores 120 - 100 = 20.
    sizeDelta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    Set(sizeDelta_, sizeDelta);
    Changed();
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = ParentRectTransform(*this)) return p->rect();
    const auto& facts = Device::Facts();
    // The screen's rectangle starts at (0, 0), whereas an element's own rectangle starts at minus
    // its pivot share.
    return Rect(0.0f, 0.0f, static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight));
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    // A root's size comes from SetRootRect alone; the parent argument and sizeDelta_ play no part,
    // so callers may pass an empty Rect.
    if (isRoot_) return Rect(-pivot_.x * rootSize_.x, -pivot_.y * rootSize_.y, rootSize_.x, rootSize_.y);
    const Vector2 anchorSpan = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_);
    const Vector2 size = anchorSpan + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Rect RectTransform::rect() const { return isRoot_ ? RectWithin(Rect()) : RectWithin(ParentRect()); }

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f));
    corners[1] = TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f));
    corners[2] = TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f));
    corners[3] = TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f));
}

Vector3 RectTransform::WorldCenter() const {
    const Vector2 c = rect().center();
    return TransformPoint(Vector3(c.x, c.y, 0.0f));
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    // On an overlay canvas the screen is the world plane z = 0.
    const Vector3 local = InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, position().z));
    return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Shrunk to nothing on an axis, the element covers no point (the inverse would put every point at its pivot).
    const Vector3 scale = lossyScale();
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
    return rect().Contains(ScreenPointToLocalPoint(screenPoint));
}

void RectTransform::RefreshLayoutPositions() { RefreshWithin(isRoot_ ? Rect() : ParentRect()); }

// The inverse of the placement in RefreshWithin, so both must derive the same reference point. In
// a parent spanning -100 to 100 with both anchors at 1, the reference is 100, and a local x of 80
// becomes an anchored x of -20.
void RectTransform::AdoptLocalPosition() {
    if (isRoot_) return;
    const Rect parent = ParentRect();
    const Vector2 anchorMinPoint = parent.min() + Vector2::Scale(parent.size(), anchorMin_);
    const Vector2 anchorMaxPoint = parent.min() + Vector2::Scale(parent.size(), anchorMax_);
    const Vector2 reference = anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
    const Vector3 local = localPosition();
    // Through Set: a layout group above may still place the element, and the next layout decides.
    Set(anchoredPosition_, Vector2(local.x, local.y) - reference);
}

// Each element's rect is worked out once, from its parent's, on the way down.
void RectTransform::RefreshWithin(const Rect& parent) {
    // A root keeps the position given to SetRootRect; anchors apply only to the elements below it.
    if (!isRoot_) {
        const Vector2 anchorMinPoint = parent.min() + Vector2::Scale(parent.size(), anchorMin_);
        const Vector2 anchorMaxPoint = parent.min() + Vector2::Scale(parent.size(), anchorMax_);
        const Vector2 reference = anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
        const Vector2 p = reference + anchoredPosition_;
        SetLayoutPosition(Vector3(p.x, p.y, localPosition().z));
    }
    const Rect own = RectWithin(parent);
    // A child with a plain transform ends the walk on its branch: rect transforms beneath it are
    // not reached from here.
    for (const auto& child : gameObject().children())
        if (RectTransform* rt = Of(*child)) rt->RefreshWithin(own);
}

void RectTransform::SetRootRect(Vector2 size, Vector3 position, float scale) {
    // Tested before isRoot_ is set, so the first call reports a change even if the size equals the
    // stored one. Later calls report only a new size. The flag and size must be in place before
    // the refresh, because RectWithin reads them.
    if (!isRoot_ || !SameBits(rootSize_, size)) LayoutTracker::RectChanged(*this);
    isRoot_ = true;
    rootSize_ = size;
    SetLayoutPosition(position);
    SetLayoutScale(Vector3(scale, scale, scale));
    RefreshLayoutPositions();
}

void RectTransform::Changed() { RefreshLayoutPositions(); }

}  // namespace engine
