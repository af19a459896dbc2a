#pragma once
// Base of the physics shapes. A collider takes part in queries and contacts while it is enabled and
// its object is active in the hierarchy; its layer and tag are its game object's.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ContactReceivers;

class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }

    // The nearest rigid body on this object or one of its parents, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds of the shape as it is now.
    Bounds bounds() const { return WorldShape().Aabb(); }
    Vector3 ClosestPoint(Vector3 position) const { return WorldShape().ClosestPoint(position); }
    // This collider alone, whatever its layer or trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // The shape in world space, from the transform as it is now.
    virtual ColliderShape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

    // A new value each time the collider starts taking part. Contacts are remembered under it, so one
    // disabled or deactivated and then brought back reports a fresh enter and never a late exit.
    uint64_t activationId() const { return activationId_; }
    // Enabled, active, not destroyed: what queries and contacts see.
    bool participating() const { return worldIndex_ != kNotListed && !IsDestroyed(); }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    static constexpr size_t kNotListed = static_cast<size_t>(-1);

    // The contact tracker's memos: the attached body under a stamp, the object's handlers.
    Rigidbody* contactBody_ = nullptr;
    uint64_t contactBodyStamp_ = 0;
    uint32_t contactSlot_ = static_cast<uint32_t>(-1);  // its place in the tracker, when it has one
    ContactReceivers* contactReceivers_ = nullptr;
    uint64_t contactReceiversEpoch_ = 0;
    bool isTrigger_ = false;
    uint64_t activationId_ = 0;
    std::weak_ptr<PhysicsWorld> world_;
    size_t worldIndex_ = kNotListed;
};

}  // namespace engine
