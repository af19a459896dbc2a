/*
 * Keeps a rope's links on a curve between two objects. LayLinks reads both ends on each call, so
 * the links follow when either one moves.
 */
#include "engine/physics/Rope.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void Rope::Rebuild() {
    Transform& rope = transform();
    for (size_t i = 0; i < rope.childCount(); ++i) {
        GameObject& link = rope.GetChild(i)->gameObject();
        // linkRadius reaches only colliders added here; an existing one keeps its own radius.
        if (!link.GetComponent<SphereCollider>()) link.AddComponent<SphereCollider>().SetRadius(linkRadius);
        if (!link.GetComponent<Rigidbody>()) {
            auto& body = link.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
        }
    }
}

void Rope::LayLinks() {
    Transform* start = start_.Get();
    Transform* end = firstNode_.Get();
    Transform& rope = transform();
    const size_t n = rope.childCount();
    if (!start || !end || n == 0) return;
    const Vector3 a = start->position();
    const Vector3 b = end->position();
    for (size_t i = 0; i < n; ++i) {
        // A single link sits at the start, since n - 1 would divide by zero.
        const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        Vector3 p = Vector3::LerpUnclamped(a, b, t);
        // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, where the link hangs lowest.
        p.y -= sag * 4.0f * t * (1.0f - t);
        // The links' bodies carry no velocity (no gravity, contacts are not resolved): placing the
        // transform is the whole move.
        rope.GetChild(i)->SetPosition(p);
    }
}

void Rope::FixedUpdate() {
    if (simulate_) LayLinks();
}

}  // namespace engine
