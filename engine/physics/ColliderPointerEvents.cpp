/*
 * Turns one pointer ray per run into enter, exit, over, down, drag and up calls. Two references
 * carry state between runs: the collider under the pointer and the one the button went down on.
 * Handlers may destroy objects, so colliders are held by Ref and fetched again before each send.
 */
#include "engine/physics/ColliderPointerEvents.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMessages.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

template <class Call>
void Send(Collider& target, const char* messageName, Call&& call) {
    Ref<Collider> keep(target);
    // The collider's object and its body's object are looked up before the first message, whose
    // handlers may change the hierarchy.
    GameObject* own = &target.gameObject();
    Rigidbody* body = target.attachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    SendPhysicsMessage<IMouseHandler>(*own, true, messageName, call);
    // The body's object hears the event second, and not twice when the collider sits on the body
    // itself. It is skipped if the first handlers destroyed the collider.
    if (bodyObject && bodyObject != own && keep) SendPhysicsMessage<IMouseHandler>(*bodyObject, true, messageName, call);
}

}  // namespace

void ColliderPointerEvents::Run() {
    Input::EnsureSnapshot();
    if (IMouseHandler::liveCount() == 0) {
        // Nobody could hear an event: no ray, and nothing tracked, so a handler made later starts fresh.
        hover_.Reset();
        pressed_.Reset();
        return;
    }
    Collider* under = nullptr;
    if (Camera* camera = Camera::main()) {
        RaycastHit hit;
        Ray ray = camera->ScreenPointToRay(Input::mousePosition());
        // Layers hidden from the camera by its culling mask do not catch the pointer.
        if (Physics::Raycast(ray, hit, Mathf::Infinity, Physics::DefaultRaycastLayers & camera->cullingMask()))
            under = hit.collider;
    }
    Ref<Collider> now(under);

    if (hover_ != now) {
        if (Collider* before = hover_.Get()) Send(*before, "OnMouseExit", [](IMouseHandler& h) { h.OnMouseExit(); });
        // Updated between the two sends, so the old collider hears its exit before the new one
        // hears an enter.
        hover_ = now;
        if (Collider* c = now.Get()) Send(*c, "OnMouseEnter", [](IMouseHandler& h) { h.OnMouseEnter(); });
    }
    if (Collider* c = now.Get()) Send(*c, "OnMouseOver", [](IMouseHandler& h) { h.OnMouseOver(); });

    if (Input::GetMouseButtonDown(0)) {
        // A press on empty space stores null, so the drag and release that follow go to nobody.
        pressed_ = now;
        if (Collider* c = now.Get()) Send(*c, "OnMouseDown", [](IMouseHandler& h) { h.OnMouseDown(); });
    } else if (Input::GetMouseButton(0)) {
        // Drags go to the collider that was pressed, even when the pointer has left it.
        if (Collider* c = pressed_.Get()) Send(*c, "OnMouseDrag", [](IMouseHandler& h) { h.OnMouseDrag(); });
    }
    if (Input::GetMouseButtonUp(0)) {
        Ref<Collider> released = pressed_;
        // Cleared before the handlers run; the local copy carries the release through.
        pressed_.Reset();
        if (Collider* c = released.Get()) {
            Send(*c, "OnMouseUp", [](IMouseHandler& h) { h.OnMouseUp(); });
            // Counts as a click only when released over the collider that was pressed. The second
            // test is needed because two empty references could also compare equal.
            if (released == now && released) Send(*c, "OnMouseUpAsButton", [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
        }
    }
}

}  // namespace engine
