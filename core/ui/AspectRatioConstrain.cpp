/*
 * Awake makes sure there is a captured placement, OnEnable applies it, and Update applies it again
 * only when the screen's aspect changes. Apply computes from the captured values, not from the
 * rectangle's current ones, so repeated calls do not squeeze it further.
 */
#include "core/ui/AspectRatioConstrain.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* AspectRatioConstrain::Rect() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&gameObject().transform());
    // Apply may run many times, so the error is logged once per component.
    if (!rect && !reportedNoRect_) {
        engine::Debug::LogError("[AspectRatioConstrain] " + gameObject().name + " is not a UI element", this);
        reportedNoRect_ = true;
    }
    return rect;
}

void AspectRatioConstrain::CaptureCurrentAnchors() {
    auto* rect = Rect();
    if (!rect) return;
    capturedAnchorMin = rect->anchorMin();
    capturedAnchorMax = rect->anchorMax();
    capturedOffsetMin = rect->offsetMin();
    capturedOffsetMax = rect->offsetMax();
    hasCaptured = true;
}

void AspectRatioConstrain::Awake() {
    // Without authored data the placement it has when it wakes is the one to keep; restoring zeros
    // would collapse the rectangle.
    if (!hasCaptured) CaptureCurrentAnchors();
}

void AspectRatioConstrain::OnEnable() {
    screenAspect_.Take();
    Apply();
}

void AspectRatioConstrain::Update() {
    if (screenAspect_.Changed()) Apply();
}

void AspectRatioConstrain::Apply() {
    auto* rect = Rect();
    if (!rect || !hasCaptured) return;
    const float screenAspect = engine::Screen::aspect();
    // A zero or negative screen aspect also lands here, which keeps it out of the division below.
    if (referenceAspect >= screenAspect || screenAspect <= 0.0f) {
        rect->SetAnchorMin(capturedAnchorMin);
        rect->SetAnchorMax(capturedAnchorMax);
        rect->SetOffsetMin(capturedOffsetMin);
        rect->SetOffsetMax(capturedOffsetMax);
        return;
    }
    // s is the column's share of the screen width and m the margin on each side. With reference
    // 0.462 on a 0.75 screen, s is 0.616 and m is 0.192, so anchors 0 and 1 become 0.192 and
    // 0.808.
    const float s = referenceAspect / screenAspect;
    const float m = (1.0f - s) / 2.0f;
    rect->SetAnchorMin({m + s * capturedAnchorMin.x, capturedAnchorMin.y});
    rect->SetAnchorMax({m + s * capturedAnchorMax.x, capturedAnchorMax.y});
    rect->SetOffsetMin({s * capturedOffsetMin.x, capturedOffsetMin.y});
    rect->SetOffsetMax({s * capturedOffsetMax.x, capturedOffsetMax.y});
}
