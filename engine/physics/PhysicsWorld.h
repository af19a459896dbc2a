#pragma once
// The physics of one runtime: its colliders and bodies, the settings the queries read, and the two
// systems it hooks into the frame (the fixed-step simulation and the pointer events on colliders).
// The systems own the world, so it goes away with its runtime.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderPointerEvents.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

class Collider;
class Rigidbody;
class Runtime;

class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
public:
    // The current runtime's world, made on first use.
    static PhysicsWorld& Obtain();
    // The current runtime's world, or null when nothing has used physics yet.
    static PhysicsWorld* Find();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // Participating colliders, in no particular order (queries break ties by activation id).
    const std::vector<Collider*>& colliders() const { return colliders_; }
    size_t contactPairCount() const { return contacts_.pairCount(); }

    // One fixed step: bodies move, then contacts are found and reported.
    void Simulate(float dt);

private:
    const Runtime* runtime_ = nullptr;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    uint64_t bodiesVersion_ = 0;  // a new value whenever a body joins or leaves
    ContactTracker contacts_;
    bool simulating_ = false;
    std::vector<Rigidbody*> bodySnapshot_;
    std::vector<Collider*> colliderSnapshot_;
    ColliderPointerEvents pointer_;
};

}  // namespace engine
