/*
 * Works in two steps: a Find method replaces its list with what lies under the parents at that
 * moment, and the switching methods then act on that list. Components added under the parents
 * later are missed until the next Find.
 */
#include "core/utils/ComponentFinder.h"

#include "engine/runtime/Errors.h"

void ComponentFinder::FindUIParticleComponents() { UIParticles = GetAllComponents<engine::UIParticle>(); }

void ComponentFinder::FindLayoutComponents() {
    // The record is a shared pointer that can be null, so it is checked before anything is
    // written. Filling it in place lets other holders of the same record see the new lists.
    if (!layouts) throw engine::MissingReference("ComponentFinder has no layout record to fill.");
    layouts->verticalLayouts = GetAllComponents<engine::VerticalLayoutGroup>();
    layouts->horizontalLayouts = GetAllComponents<engine::HorizontalLayoutGroup>();
    layouts->contentSizeFitters = GetAllComponents<engine::ContentSizeFitter>();
    layouts->layoutElements = GetAllComponents<engine::LayoutElement>();
    layouts->gridLayouts = GetAllComponents<engine::GridLayoutGroup>();
}

void ComponentFinder::FindAnimatorComponents() { animators = GetAllComponents<engine::Animator>(); }

void ComponentFinder::DisableAnimators() {
    for (const auto& a : animators)
        if (engine::Animator* animator = a.Get()) animator->SetEnabled(false);
}

// Earlier states are not recorded, so an animator that was already off before DisableAnimators is
// switched on as well.
void ComponentFinder::EnableAnimators() {
    for (const auto& a : animators)
        if (engine::Animator* animator = a.Get()) animator->SetEnabled(true);
}

void ComponentFinder::HideAllFounds() {
    // Acts on the game object that carries the effect, not on the effect component alone.
    for (const auto& p : UIParticles)
        if (engine::UIParticle* particle = p.Get()) particle->gameObject().SetActive(false);
}

void ComponentFinder::ShowAllFounds() {
    for (const auto& p : UIParticles)
        if (engine::UIParticle* particle = p.Get()) particle->gameObject().SetActive(true);
}

// The list keeps its entries; the switches skip the ones whose objects are gone.
void ComponentFinder::DestroyAllFounds() {
    for (const auto& p : UIParticles)
        if (engine::UIParticle* particle = p.Get()) engine::Object::Destroy(&particle->gameObject());
}
