#pragma once
// Collects, under a set of parent objects, every UI particle effect, layout component and animator
// (inactive objects included), then switches the collected ones in one call. A component under two
// listed parents is collected twice. Collected entries whose objects are gone are skipped.
#include <memory>
#include <vector>

#include "core/utils/LayoutCloserLayouts.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIParticle.h"

class ComponentFinder : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> parentObjs;
    std::vector<engine::Ref<engine::UIParticle>> UIParticles;
    std::shared_ptr<LayoutCloserLayouts> layouts = std::make_shared<LayoutCloserLayouts>();  // made by the scene
    std::vector<engine::Ref<engine::Animator>> animators;

    // Every T on each parent and its descendants, parents in order, each in hierarchy pre-order.
    template <class T>
    std::vector<engine::Ref<T>> GetAllComponents() const {
        std::vector<engine::Ref<T>> found;
        for (const auto& parent : parentObjs) {
            engine::GameObject* root = parent.Get();
            if (!root) continue;
            for (T* t : root->GetComponentsInChildren<T>(true)) found.emplace_back(t);
        }
        return found;
    }

    void FindUIParticleComponents();
    void FindLayoutComponents();
    void FindAnimatorComponents();
    void DisableAnimators();
    void EnableAnimators();
    void HideAllFounds();
    void ShowAllFounds();
    void DestroyAllFounds();
};
