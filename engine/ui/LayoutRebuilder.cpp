/*
 * Lays out a tree in two walks, fitters from the leaves up and then groups from the root down, and
 * answers size queries for both. A query on an element with a layout group can descend the tree,
 * as the group may measure its children through the same functions.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void FitSizes(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    // Children go first, so a fitter runs after those below it have set their sizes.
    for (size_t i = 0; i < go.childCount(); ++i) FitSizes(*go.GetChild(i));
    for (ContentSizeFitter* f : go.GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayout();
}

void PlaceChildren(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    // A group sizes its children before the walk enters them, because a nested group divides the
    // rect it was given. The opposite order would lay it out in an old size.
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout();
    for (size_t i = 0; i < go.childCount(); ++i) PlaceChildren(*go.GetChild(i));
}

enum class Kind { Min, Preferred, Flexible };

// Starting from 0 makes unset values of -1 drop out. The largest answer wins, so a LayoutElement
// can raise a group's size but not lower it.
float SizeOf(RectTransform& element, int axis, Kind kind) {
    float result = kind == Kind::Flexible ? 0.0f : 0.0f;
    GameObject& go = element.gameObject();
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>()) {
        if (!g->enabled()) continue;
        float v = kind == Kind::Min ? g->MinSize(axis) : kind == Kind::Preferred ? g->PreferredSize(axis) : g->FlexibleSize(axis);
        result = std::max(result, v);
    }
    for (LayoutElement* e : go.GetComponents<LayoutElement>()) {
        if (!e->enabled()) continue;
        float v = kind == Kind::Min         ? (axis == 0 ? e->minWidth : e->minHeight)
                  : kind == Kind::Preferred ? (axis == 0 ? e->preferredWidth : e->preferredHeight)
                                            : (axis == 0 ? e->flexibleWidth : e->flexibleHeight);
        result = std::max(result, v);
    }
    return result;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    FitSizes(root.gameObject());
    PlaceChildren(root.gameObject());
    // Comes last, once both walks have written their sizes and anchored positions.
    root.RefreshLayoutPositions();
}

float LayoutRebuilder::GetMinSize(RectTransform& element, int axis) { return SizeOf(element, axis, Kind::Min); }

// Never below the minimum.
float LayoutRebuilder::GetPreferredSize(RectTransform& element, int axis) {
    // A minimum of 120 with a preferred size of 80 gives 120, which keeps the interpolation
    // between the two from running backwards.
    return std::max(GetMinSize(element, axis), SizeOf(element, axis, Kind::Preferred));
}

float LayoutRebuilder::GetFlexibleSize(RectTransform& element, int axis) { return SizeOf(element, axis, Kind::Flexible); }

}  // namespace engine
