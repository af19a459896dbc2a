#pragma once
// Finds the overlapping collider pairs after a fixed step and reports enter, stay and exit to both
// sides. A pair counts when one side has a rigid body (trigger pairs) or a non-kinematic one (solid
// pairs); colliders of the same body never pair. A pair whose collider stopped taking part (disabled,
// deactivated, destroyed) is forgotten without an exit.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class ContactTracker {
public:
    // `bodies` are the world's bodies, which the colliders' attached bodies are found among.
    void Step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies);
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        uint64_t low = 0, high = 0;  // activation ids, low first
        Ref<Collider> a, b;          // a has the low id
        Ref<Rigidbody> bodyA, bodyB;
        bool trigger = false;
    };
    enum class Phase { Enter, Stay, Exit };
    // The components of one object that hear contacts, found once per step.
    struct Receivers {
        std::vector<Ref<Component>> trigger;
        std::vector<Ref<Component>> collision;
    };

    void Deliver(const Pair& pair, Phase phase);
    const Receivers& ReceiversOf(GameObject& object);
    template <class Handler, class Call>
    void SendToSide(Collider& self, Rigidbody* body, const char* messageName, Call&& call);

    std::unordered_map<const GameObject*, Receivers> receivers_;

    std::vector<Pair> pairs_;  // sorted by (low, high)
};

}  // namespace engine
