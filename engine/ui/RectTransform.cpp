#include "engine/ui/RectTransform.h"

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
RectTransform* ParentRectTransform(const RectTransform& t) { return dynamic_cast<RectTransform*>(t.parent()); }
}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) { anchorMin_ = value; Changed(); }
void RectTransform::SetAnchorMax(Vector2 value) { anchorMax_ = value; Changed(); }
void RectTransform::SetPivot(Vector2 value) { pivot_ = value; Changed(); }
void RectTransform::SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; Changed(); }
void RectTransform::SetSizeDelta(Vector2 value) { sizeDelta_ = value; Changed(); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 max = offsetMax();
    sizeDelta_ = max - value;
    anchoredPosition_ = value + Vector2::Scale(sizeDelta_, pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    sizeDelta_ = value - min;
    anchoredPosition_ = min + Vector2::Scale(sizeDelta_, pivot_);
    Changed();
}

void RectTransform::StretchToParent() {
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::one;
    anchoredPosition_ = Vector2::zero;
    sizeDelta_ = Vector2::zero;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    const float parentSize = axis == 0 ? parent.width : parent.height;
    sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    Changed();
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = ParentRectTransform(*this)) return p->rect();
    const auto& facts = Device::Facts();
    return Rect(0.0f, 0.0f, static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight));
}

Rect RectTransform::rect() const {
    if (isRoot_) return Rect(-pivot_.x * rootSize_.x, -pivot_.y * rootSize_.y, rootSize_.x, rootSize_.y);
    const Rect parent = ParentRect();
    const Vector2 anchorSpan = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_);
    const Vector2 size = anchorSpan + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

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

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const { return rect().Contains(ScreenPointToLocalPoint(screenPoint)); }

void RectTransform::RefreshLayoutPositions() {
    if (!isRoot_) {
        const Rect parent = ParentRect();
        const Vector2 anchorMinPoint = parent.min() + Vector2::Scale(parent.size(), anchorMin_);
        const Vector2 anchorMaxPoint = parent.min() + Vector2::Scale(parent.size(), anchorMax_);
        const Vector2 reference = anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
        const Vector2 p = reference + anchoredPosition_;
        SetLocalPosition(Vector3(p.x, p.y, localPosition().z));
    }
    GameObject& go = gameObject();
    for (size_t i = 0; i < go.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&go.GetChild(i)->transform())) child->RefreshLayoutPositions();
}

void RectTransform::SetRootRect(Vector2 size, Vector3 position, float scale) {
    isRoot_ = true;
    rootSize_ = size;
    SetLocalPosition(position);
    SetLocalScale(Vector3(scale, scale, scale));
    RefreshLayoutPositions();
}

void RectTransform::Changed() { RefreshLayoutPositions(); }

}  // namespace engine
