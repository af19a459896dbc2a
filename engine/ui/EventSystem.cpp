/*
 * Turns the primary pointer's state into calls on UI handlers. Enabling puts the event system at
 * the end of a shared list and registers an input-stage callback, which runs Process only for the
 * list's last entry. Process raycasts, stores the top hit in pointer_, and then updates the hover,
 * presses, drags and releases in that order. pointer_ and hovered_ carry the state from the press
 * to the release, so the steps depend on what earlier ones stored there.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Enabled event systems, the latest last.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}

// Checks the object's own mask as well as those above it; the point must lie inside all of them. A
// mask without a rect transform does not clip.
bool InsideMasks(const GameObject& object, Vector2 point) {
    for (const GameObject* go = &object; go; go = go->parent()) {
        Mask* mask = go->GetComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&go->transform());
        if (rt && !rt->ContainsScreenPoint(point)) return false;
    }
    return true;
}

// Raycast filters on the graphic's object or above it may let the pointer through.
bool FiltersAllow(const GameObject& object, Vector2 point) {
    for (const GameObject* go = &object; go; go = go->parent()) {
        for (const auto& c : go->components()) {
            if (c->IsDestroyed()) continue;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            // A disabled filter has no say; a filter that is not a Behaviour has no enabled flag
            // and is asked regardless.
            if (b && !b->enabled()) continue;
            if (!filter->IsRaycastLocationValid(point)) return false;
        }
    }
    return true;
}

// Pre-order over one root canvas's tree; the drawing order is the visiting order.
void CollectHits(GameObject& go, Vector2 point, int& drawIndex, int canvasRank, std::vector<std::pair<long long, RaycastResult>>& hits) {
    // An inactive object ends the descent, so its whole subtree is neither hit nor counted.
    if (!go.activeInHierarchy()) return;
    for (Graphic* g : go.GetComponents<Graphic>()) {
        // Counted before the checks, so a graphic that cannot be hit still takes its place in the
        // drawing order. The caller's counter is shared by the whole recursion and the first
        // graphic gets 1.
        ++drawIndex;
        if (!g->enabled() || !g->raycastTarget) continue;
        Canvas* canvas = g->canvas();
        RectTransform* rt = g->rectTransform();
        if (!canvas || !rt || !rt->ContainsScreenPoint(point)) continue;
        if (!InsideMasks(go, point) || !CanvasGroup::AllowsRaycasts(go) || !FiltersAllow(go, point)) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(&go);
        r.sortingOrder = canvas->renderOrder();
        r.depth = drawIndex;
        r.screenPosition = point;
        // Canvas order first, then the root canvas's place among equals, then the drawing order.
        const long long key = (static_cast<long long>(r.sortingOrder) << 40) + (static_cast<long long>(canvasRank) << 24) + drawIndex;
        // Each part of the key outweighs those below it while the draw index stays under 2^24 and
        // the rank under 2^16. Order 1, rank 0, index 2 gives 2^40 + 2, which beats order 0, rank
        // 5, index 900.
        hits.emplace_back(key, r);
    }
    for (size_t i = 0; i < go.childCount(); ++i) CollectHits(*go.GetChild(i), point, drawIndex, canvasRank, hits);
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& enabled = Enabled();
    // References to destroyed event systems are dropped here, so the last entry left can be
    // returned as it is.
    std::erase_if(enabled, [](const Ref<EventSystem>& e) { return !e; });
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void EventSystem::OnEnable() {
    auto& enabled = Enabled();
    // Removing itself first keeps the list free of duplicates and moves a re-enabled event system
    // to the end, which makes it the current one.
    std::erase_if(enabled, [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
    enabled.emplace_back(this);
    if (system_ == 0) {
        systemRuntime_ = &Runtime::Current();
        Ref<EventSystem> self(this);
        // The callback holds a Ref instead of `this`, so it can tell when the event system is
        // gone. Every enabled event system has its own callback, and the comparison with current()
        // keeps all but one idle.
        system_ = systemRuntime_->AddSystem(SystemStage::Input, [self] {
            EventSystem* es = self.Get();
            if (es && es == current() && es->isActiveAndEnabled()) es->Process();
        });
    }
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
    // The id belongs to the runtime that issued it, so it is handed back only if that runtime is
    // still the current one. The stored pointer is compared before it is used.
    if (system_ != 0 && systemRuntime_ == Runtime::TryCurrent()) systemRuntime_->RemoveSystem(system_);
    // Zero means not registered, which lets the next OnEnable register again.
    system_ = 0;
    systemRuntime_ = nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastScreenPoint(Vector2 screenPoint) {
    std::vector<std::pair<long long, RaycastResult>> hits;
    int rank = 0;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        int drawIndex = 0;
        // The rank grows with each root canvas, so among equal sorting orders the canvas later in
        // the draw order wins.
        CollectHits(canvas->gameObject(), screenPoint, drawIndex, rank++, hits);
    }
    // Largest key first, which puts the topmost graphic at the front, where Process takes it.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results = RaycastScreenPoint(eventData.position);
}

bool EventSystem::IsPointerOverGameObject() const {
    Vector3 p = Input::mousePosition();
    return !RaycastScreenPoint(Vector2(p.x, p.y)).empty();
}

void EventSystem::UpdateHover(GameObject* newEnter) {
    std::vector<Ref<GameObject>> chain;
    // The chain runs from the hit object to the root; a null object gives an empty chain, so
    // everything hovered before gets an exit.
    for (GameObject* go = newEnter; go; go = go->parent()) chain.emplace_back(go);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
    };
    // The new state is stored before any handler runs, and the loops below use local copies, so
    // handlers already see the new hover and cannot disturb the iteration.
    const auto previous = hovered_;
    hovered_ = chain;
    pointer_.pointerEnter = Ref<GameObject>(newEnter);
    // Only differences are reported: going from child A to child B of one panel sends an exit to A
    // and an enter to B, and nothing to the panel. Exits go innermost first.
    for (const auto& old : previous)
        if (GameObject* go = old.Get(); go && !contains(chain, go))
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    // Outermost first, as the pointer crosses the parent's edge before the child's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* go = it->Get(); go && !contains(previous, go))
            Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

void EventSystem::Press() {
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.Get();
    pointer_.pressPosition = pointer_.position;
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.used = false;

    GameObject* selectable = GetEventHandler<Selectable>(over);
    // If the nearest selectable is not interactable the selection is cleared; the search does not
    // go on to a selectable further up.
    if (selectable && !HandlerOf<Selectable>(*selectable)->IsInteractable()) selectable = nullptr;
    SetSelectedGameObject(selectable);

    // Without a down handler the nearest click handler counts as pressed, so an element that only
    // handles clicks can still be clicked in Release.
    GameObject* pressed = GetEventHandler<IPointerDownHandler>(over);
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    else pressed = GetEventHandler<IPointerClickHandler>(over);
    pointer_.pointerPress = Ref<GameObject>(pressed);
    // Looked up separately from the press, so a button inside a scrolling area can take the press
    // while the area takes the drag.
    pointer_.pointerDrag = Ref<GameObject>(GetEventHandler<IDragHandler>(over));
}

void EventSystem::DragStep() {
    GameObject* drag = pointer_.pointerDrag.Get();
    // Without a drag handler the press stays eligible for a click however far the pointer moves.
    if (!drag) return;
    bool began = false;
    if (!pointer_.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag begins.
        if ((pointer_.position - pointer_.pressPosition).sqrMagnitude() < threshold * threshold) return;
        pointer_.dragging = true;
        began = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    }
    // The frame that begins the drag also sends a first OnDrag, even if the pointer did not move
    // in that frame.
    if (began || pointer_.delta != Vector2::zero) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
    // A drag moves the press off its element: no click at the release.
    if (pointer_.dragging) pointer_.eligibleForClick = false;
}

void EventSystem::Release() {
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = pointer_.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    // A click needs the pressed object itself to be the click handler found at the release. If a
    // child took the press with its down handler and only its parent handles clicks, there is no
    // click.
    if (pressed && pressed == clickHandler && pointer_.eligibleForClick) {
        ++pointer_.clickCount;
        Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Cleared after the handlers have run, since they receive pointer_ and may read the press and
    // drag state.
    pointer_.pointerPress.Reset();
    pointer_.pointerDrag.Reset();
    pointer_.eligibleForClick = false;
    pointer_.dragging = false;
}

void EventSystem::Process() {
    Input::EnsureSnapshot();
    const Vector3 p = Input::mousePosition();
    pointer_.position = Vector2(p.x, p.y);
    pointer_.delta = Input::pointerDelta();
    const bool down = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool up = Input::GetMouseButtonUp(0);
    const bool touching = down || held || up;

    // With no finger on the screen nothing hears the pointer: no raycast.
    pointer_.pointerCurrentRaycast = RaycastResult{};
    if (!touching) return;
    auto hits = RaycastScreenPoint(pointer_.position);
    if (!hits.empty()) pointer_.pointerCurrentRaycast = hits.front();
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.Get();

    // A press updates the hover first, so enter handlers run before down handlers, even if the
    // same object was hovered already.
    if (down) {
        UpdateHover(over);
        Press();
    } else if (held) {
        if (over != pointer_.pointerEnter.Get()) UpdateHover(over);
        // Movement goes to the whole chain, innermost first, over a copy of the list and only in
        // frames without a press.
        if (pointer_.delta != Vector2::zero)
            for (const auto& r : std::vector<Ref<GameObject>>(hovered_))
                Execute<IPointerMoveHandler>(r.Get(), [&](IPointerMoveHandler& h) { h.OnPointerMove(pointer_); });
    }
    if (held) DragStep();
    // Tested separately from the press, so a tap that starts and ends within one frame still gets
    // both its down and its up.
    if (up) {
        if (over != pointer_.pointerEnter.Get()) UpdateHover(over);
        Release();
        // The finger leaves the screen.
        UpdateHover(nullptr);
    }
}

}  // namespace engine
