/*
 * Enters a collider into the physics world when it is enabled and takes it out when it is disabled
 * or destroyed. It also resolves the transform and body behind a hit, and casts a ray against one
 * collider without going through the world.
 */
#include "engine/physics/Collider.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    ShapeHit hit;
    // On a miss hitInfo is left as it was. A zero direction can hit nothing.
    if (ray.direction == Vector3::zero || !WorldShape().Raycast(ray, maxDistance, true, hit)) return false;
    hitInfo.point = hit.point;
    hitInfo.normal = hit.normal;
    hitInfo.distance = hit.distance;
    hitInfo.textureCoord = hit.textureCoord;
    hitInfo.collider = const_cast<Collider*>(this);
    return true;
}

void Collider::OnEnable() { PhysicsWorld::Obtain().AddCollider(*this); }

void Collider::OnDisable() {
    // The world is held weakly, so a collider that outlives it has nothing to leave.
    if (auto world = world_.lock()) world->RemoveCollider(*this);
}

Collider::~Collider() {
    if (auto world = world_.lock()) world->RemoveCollider(*this);
}

}  // namespace engine
