/*
 * Keeps the lists of colliders and bodies that take part in physics and runs the fixed step over
 * them: bodies are integrated first, then the contact tracker examines the colliders. Obtain makes
 * a world for the current runtime on demand and hooks it into the runtime's physics and input
 * stages.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Weak entries, so this lookup list never keeps a world alive.
std::vector<std::weak_ptr<PhysicsWorld>>& Known() {
    static std::vector<std::weak_ptr<PhysicsWorld>> known;
    return known;
}

// One rising counter for all worlds, starting at 1. It also numbers the versions of the body
// lists, so two worlds never share a version.
uint64_t NextActivationId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

PhysicsWorld* PhysicsWorld::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    for (const auto& weak : Known())
        if (auto w = weak.lock(); w && w->runtime_ == runtime) return w.get();
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Obtain() {
    if (PhysicsWorld* w = Find()) return *w;
    Runtime& runtime = Runtime::Current();
    auto& known = Known();
    known.erase(std::remove_if(known.begin(), known.end(), [](const auto& w) { return w.expired(); }), known.end());
    auto world = std::make_shared<PhysicsWorld>();
    world->runtime_ = &runtime;
    // The captured shared pointers are the lasting owners of the world; the raw pointers handed
    // out by Find rely on them.
    runtime.AddSystem(SystemStage::Physics, [world] { world->Simulate(Time::fixedDeltaTime()); });
    runtime.AddSystem(SystemStage::Input, [world] { world->pointer_.Run(); });
    known.push_back(world);
    return *world;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.worldIndex_ != Collider::kNotListed) return;
    collider.world_ = weak_from_this();
    // A fresh id on every listing, so a collider that is removed and added again goes behind the
    // others in tie order.
    collider.activationId_ = NextActivationId();
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    size_t index = collider.worldIndex_;
    if (index >= colliders_.size() || colliders_[index] != &collider) return;
    // The last collider fills the gap, so removal needs no shifting: taking B from A, B, C, D
    // leaves A, D, C with D at index 1.
    colliders_[index] = colliders_.back();
    colliders_[index]->worldIndex_ = index;
    colliders_.pop_back();
    // Must follow the index update above: when the removed collider is itself the last, that
    // update writes its own index back.
    collider.worldIndex_ = Collider::kNotListed;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.worldIndex_ != Rigidbody::kNotListed) return;
    body.world_ = weak_from_this();
    body.worldIndex_ = bodies_.size();
    bodies_.push_back(&body);
    // Tells the contact tracker that bodies found for colliders under the old list may no longer
    // hold.
    bodiesVersion_ = NextActivationId();
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    size_t index = body.worldIndex_;
    if (index >= bodies_.size() || bodies_[index] != &body) return;
    bodies_[index] = bodies_.back();
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
    body.worldIndex_ = Rigidbody::kNotListed;
    bodiesVersion_ = NextActivationId();
}

void PhysicsWorld::Simulate(float dt) {
    // Snapshots: a body added by a contact handler moves from the next step. The buffers are kept
    // from step to step; a step run from inside a step gets its own.
    std::vector<Rigidbody*> ownBodies;
    std::vector<Collider*> ownColliders;
    const bool nested = simulating_;
    std::vector<Rigidbody*>& bodies = nested ? ownBodies : bodySnapshot_;
    std::vector<Collider*>& colliders = nested ? ownColliders : colliderSnapshot_;
    struct Running {
        bool& flag;
        bool was;
        // Restores the earlier value even when the step throws; after a nested step the flag stays
        // true for the outer one.
        ~Running() { flag = was; }
    } running{simulating_, simulating_};
    simulating_ = true;
    bodies.assign(bodies_.begin(), bodies_.end());
    // The index check skips a body that left the list after the snapshot was taken.
    for (Rigidbody* body : bodies)
        if (body && !body->IsDestroyed() && body->worldIndex_ != Rigidbody::kNotListed) body->Integrate(dt, gravity);
    colliders.assign(colliders_.begin(), colliders_.end());
    // Passes the live body list, not the snapshot, as bodiesVersion_ describes that list.
    contacts_.Step(colliders, bodies_, bodiesVersion_);
}

}  // namespace engine
