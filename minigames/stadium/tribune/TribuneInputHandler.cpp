/*
 * Turns a press into at most one tapped fan. Awake resolves the layer mask; Update then drops
 * presses while inactive, without a camera or over a control, casts one ray, and passes the hit to
 * the fan's OnTapped, which decides whether it counts. The interface check shares one pointer
 * record and one hit list between handlers, so its results hold only until the next check.
 */
#include "minigames/stadium/tribune/TribuneInputHandler.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "minigames/stadium/tribune/TribuneFan.h"

std::unique_ptr<engine::PointerEventData> TribuneInputHandler::_uiPed;

// Built on first use with room for 8 hits. Callers get the list itself, not a copy, and must clear
// it before use.
std::vector<engine::RaycastResult>& TribuneInputHandler::UiHits() {
    static std::vector<engine::RaycastResult> hits = [] {
        std::vector<engine::RaycastResult> list;
        list.reserve(8);
        return list;
    }();
    return hits;
}

void TribuneInputHandler::Awake() {
    const int layer = engine::LayerMask::NameToLayer(fanLayerName);
    // A mask has one bit per layer: layer 8 gives 256. Zero marks a layer that was not found.
    _fanLayerMask = layer < 0 ? 0 : (1 << layer);
    if (layer < 0)
        engine::Debug::LogWarning("[TribuneInputHandler] Layer '" + fanLayerName +
                                      "' tanımsız — raycast tüm layer'lara fallback yapıyor. Tags & Layers'tan ekle.",
                                  this);
}

bool TribuneInputHandler::IsPointerOverInteractiveUI(engine::Vector2 screenPoint) {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system no control can receive the press, so nothing blocks the stand.
    if (!events) return false;
    // The pointer record lives only while an event system does: it is bound to the current one.
    if (!_uiPed || _uiPed->eventSystem != events) _uiPed = std::make_unique<engine::PointerEventData>(events);
    _uiPed->position = screenPoint;
    std::vector<engine::RaycastResult>& hits = UiHits();
    hits.clear();
    events->RaycastAll(*_uiPed, hits);
    // Only hits whose own object has a Selectable block the press; plain images and texts let it
    // through to the stand.
    for (const engine::RaycastResult& hit : hits)
        if (engine::GameObject* go = hit.gameObject.Get(); go && go->GetComponent<engine::Selectable>()) return true;
    return false;
}

void TribuneInputHandler::Update() {
    if (!_active || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = levelCamera.Get();
    if (!camera) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (IsPointerOverInteractiveUI({pointer.x, pointer.y})) return;
    engine::RaycastHit hit;
    // A zero mask would match no layer at all, so it is widened to every layer here.
    const int mask = _fanLayerMask != 0 ? _fanLayerMask : engine::Physics::AllLayers;
    // Takes the nearest hit only, so a supporter in front shields an intruder behind him.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, maxRayDistance, mask)) return;
    engine::Collider* collider = hit.collider;
    if (!collider) return;
    // The collider may sit on a child such as a body part, so the fan is looked up through its
    // parents.
    if (TribuneFan* fan = collider->gameObject().GetComponentInParent<TribuneFan>()) fan->OnTapped();
}
