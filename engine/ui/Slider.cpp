/*
 * Turns code calls and pointer input into a slider value kept between two bounds. Values, bounds
 * and the whole-number switch all end in Set, which clamps, rounds, compares and then notifies.
 * Pointer input becomes a 0 to 1 position first and joins the same path.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Runs the current value through Set again, so a bound that now excludes it moves it and tells
    // the listeners.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::Set(float value, bool notify) {
    float v = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) v = std::nearbyint(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetFromPointer(Vector2 screenPoint) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || !AcceptsInput()) return;
    const Rect r = rt->rect();
    const Vector2 local = rt->ScreenPointToLocalPoint(screenPoint);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float t = horizontal ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x) : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    // Reversed directions mirror the position: a quarter in from the left gives 0.75 right to
    // left, or 7.5 on a 0 to 10 slider.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData.position); }
void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData.position); }

}  // namespace engine
