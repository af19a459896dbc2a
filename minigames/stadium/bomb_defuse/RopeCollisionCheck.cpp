/*
 * Filters a link's physics contacts down to those with other ropes and passes them to the shared
 * calculator. Both links of a contact may report it, which is harmless because the calculator
 * stores pairs. With no calculator present, reports are dropped.
 */
#include "minigames/stadium/bomb_defuse/RopeCollisionCheck.h"

#include "engine/objects/GameObject.h"
#include "engine/physics/Collision.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"

namespace BombDefuseLevel {
namespace {

// A link of another rope: an untagged collider whose object has another parent.
const engine::GameObject* OtherRopeLink(const engine::GameObject& self, const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    // Plugs, sockets and keys carry tags, so this leaves them out.
    if (!other || !other->CompareTag("Untagged")) return nullptr;
    // Links of one rope share a parent, and neighbours touching there are no tangle.
    if (other->parent() == self.parent()) return nullptr;
    return other;
}

}  // namespace

void RopeCollisionCheck::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = OtherRopeLink(gameObject(), collision);
    if (!other) return;
    if (auto* calc = RopeCollisionCalculator::Instance()) calc->LinksTouched(gameObject(), *other);
}

void RopeCollisionCheck::OnCollisionExit(const engine::Collision& collision) {
    const engine::GameObject* other = OtherRopeLink(gameObject(), collision);
    if (!other) return;
    if (auto* calc = RopeCollisionCalculator::Instance()) calc->LinksParted(gameObject(), *other);
}

// Without this, a link hidden in mid-contact would leave its pair in the set, and the ropes could
// never count as untangled.
void RopeCollisionCheck::OnDisable() {
    if (auto* calc = RopeCollisionCalculator::Instance()) calc->LinkGone(gameObject());
}

void RopeCollisionCheck::OnDestroy() {
    if (auto* calc = RopeCollisionCalculator::Instance()) calc->LinkGone(gameObject());
}

}  // namespace BombDefuseLevel
