#pragma once
// A hanging rope: its links are the rope object's children, in order, each with a sphere collider
// and a gravity-free body so links of different ropes report contacts. While simulated, every fixed
// step lays the links evenly from the start object to the first-node object, sagging by `sag` in
// the middle; with the simulation off the links keep whatever pose they were given.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

class Transform;

class Rope : public Behaviour {
public:
    float linkRadius = 0.12f;
    float sag = 0.4f;

    // Gives every link its collider and body (missing ones only), so links added since count too.
    void Rebuild();
    void BindStart(Transform* start) { start_ = Ref<Transform>(start); }
    void BindFirstNode(Transform* node) { firstNode_ = Ref<Transform>(node); }
    Transform* startObject() const { return start_.Get(); }
    Transform* firstNodeObject() const { return firstNode_.Get(); }
    void SetSimulation(bool on) { simulate_ = on; }
    bool simulating() const { return simulate_; }

    // Lays the links out once, as a fixed step would.
    void LayLinks();
    void FixedUpdate() override;

private:
    Ref<Transform> start_;
    Ref<Transform> firstNode_;
    bool simulate_ = true;
};

}  // namespace engine
