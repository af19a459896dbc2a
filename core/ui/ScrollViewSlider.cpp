/*
 * Writes the content's y from the current rate, once on waking and then at each physics step.
 */
#include "core/ui/ScrollViewSlider.h"

#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"

void ScrollViewSlider::Awake() {
    if (engine::Transform* g = grid.Get()) objectCount = static_cast<int32_t>(g->childCount());
    Place();
}

void ScrollViewSlider::FixedUpdate() {
    // While slideValue is set, this overwrites whatever SetRate stored; without it that rate stays
    // in force.
    if (engine::Transform* slide = slideValue.Get()) rate = slide->localPosition().y;
    Place();
}

void ScrollViewSlider::Place() {
    engine::RectTransform* rect = content.Get();
    if (!rect) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, rate * maxScrollValue});
}
