/*
 * Combines the canvas groups around an object by walking from it up its parents and handing each
 * enabled group to a visitor. Nothing is cached; with no enabled group the queries give 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/objects/GameObject.h"

namespace engine {

namespace {
// Calls `visit` for every group that applies to the object, nearest first; stops when it says so.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* go = &object; go; go = go->parent()) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            // Noted rather than acted on, so the object's remaining groups still count before the
            // walk ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    // The assigned value is also the visitor's answer, so the first refusal ends the walk.
    ForEachGroup(object, [&](CanvasGroup& g) { return allows = g.interactable; });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](CanvasGroup& g) { return allows = g.blocksRaycasts; });
    return allows;
}

}  // namespace engine
