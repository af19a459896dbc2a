#pragma once
// The UI event system. The current one (enabled last and still enabled) reads the primary pointer
// once a frame at the input stage and sends pointer events to the UI:
//  - raycast: every raycast target under the pointer, topmost first (higher canvas order, then later
//    in the hierarchy); graphics on disabled canvases, under a canvas group that does not block
//    raycasts, outside an enclosing mask, or refused by a raycast filter on them or above them
//    (ICanvasRaycastFilter, e.g. the hole of an Unmask) are not hit;
//  - enter/exit to the objects of the hovered chain that change, move to the hovered chain while the
//    pointer moves; a finger hovers from its press to its release;
//  - down to the nearest down handler up the parents of the top hit (the press selects the nearest
//    selectable up the parents, or clears the selection); up to the pressed object; click when the
//    release lands on the same click handler; drag after the pointer has moved pixelDragThreshold
//    pixels from the press.
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;

    // The event system enabled last and still enabled, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = Ref<GameObject>(selected); }

    // Every raycast target under the event's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static std::vector<RaycastResult> RaycastScreenPoint(Vector2 screenPoint);
    // Whether the pointer is over a raycast target.
    bool IsPointerOverGameObject() const;

    // The nearest object at or above `object` with an enabled component implementing H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* go = object; go; go = go->parent())
            if (HandlerOf<H>(*go)) return go;
        return nullptr;
    }

    // The pointer state the event system keeps between frames.
    const PointerEventData& pointer() const { return pointer_; }

    void OnEnable() override;
    void OnDisable() override;

    // One frame of pointer processing (the input stage calls it on the current event system).
    void Process();

private:
    template <class H>
    static H* HandlerOf(GameObject& go) {
        for (const auto& c : go.components()) {
            if (c->IsDestroyed()) continue;
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && !b->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) return h;
        }
        return nullptr;
    }
    // Calls `call` on every enabled H of the object; false if it has none.
    template <class H>
    static bool Execute(GameObject* go, const std::function<void(H&)>& call) {
        if (!go) return false;
        std::vector<Ref<Behaviour>> targets;
        for (const auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed() && b->isActiveAndEnabled() && dynamic_cast<H*>(b))
                targets.emplace_back(b);
        for (auto& t : targets)
            if (Behaviour* b = t.Get()) call(*dynamic_cast<H*>(b));
        return !targets.empty();
    }

    void UpdateHover(GameObject* newEnter);
    void Press();
    void Release();
    void DragStep();

    Ref<GameObject> selected_;
    PointerEventData pointer_{this};
    std::vector<Ref<GameObject>> hovered_;
    Runtime::SystemId system_ = 0;
    Runtime* systemRuntime_ = nullptr;
};

}  // namespace engine
