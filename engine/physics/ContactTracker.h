#pragma once
// Finds the overlapping collider pairs after a fixed step and reports enter, stay and exit to both
// sides. A pair counts when one side has a rigid body (trigger pairs) or a non-kinematic one (solid
// pairs); colliders of the same body never pair. A pair whose collider stopped taking part (disabled,
// deactivated, destroyed) is forgotten without an exit.
//
// A sweep along the axis the colliders spread most on keeps the exact overlap tests to the pairs
// whose boxes meet there. Each collider's body and each object's contact handlers are kept from step
// to step until the object hierarchy or the object's components change.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The components of one object that hear contacts, found at most once per step and kept while the
// object's components stay the same.
struct ContactReceivers {
    Ref<GameObject> owner;
    uint32_t version = 0;
    uint64_t step = 0;
    std::vector<Ref<Component>> trigger;
    std::vector<Ref<Component>> collision;
};

class ContactTracker {
public:
    // `bodies` are the world's bodies, which the colliders' attached bodies are found among;
    // `bodiesVersion` changes whenever that list does.
    void Step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, uint64_t bodiesVersion = 0);
    size_t pairCount() const { return lastFound_.size(); }

private:
    struct Pair {
        uint64_t low = 0, high = 0;  // activation ids, low first
        Ref<Collider> a, b;          // a has the low id
        Ref<Rigidbody> bodyA, bodyB;
        bool trigger = false;
    };
    enum class Phase { Enter, Stay, Exit };
    // A pair found in this step: its colliders by their entries, `a` the one with the low id.
    struct Candidate {
        uint64_t low, high;
        uint32_t a, b;
        bool trigger;
    };
    struct Entry {
        Collider* collider;
        Rigidbody* body;
        uint64_t id;
        Ref<Collider> colliderRef;  // made once per collider and step, copied into its pairs
        Ref<Rigidbody> bodyRef;
        ColliderShape shape;
        Vector3 min, max;
        int8_t hearsTrigger, hearsCollision;  // -1 until asked in this step
    };
    // An entry's box, apart from the entry so that the sweep reads little memory.
    struct Box {
        float min[3], max[3];
    };
    // The sweep reads the boxes in its own order, so each key carries its entry's box.
    struct Key {
        float min;
        uint64_t id;
        uint32_t entry;
        Box box;
        const Rigidbody* body;
        bool trigger, moves;  // a trigger; carried by a non-kinematic body
    };


    void SortKeys(int axis, bool sameColliders);
    void Describe(Key& k) const;
    void SortFound(bool sameColliders);
    void FindBodies(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, uint64_t bodiesVersion);
    void Deliver(const Pair& pair, Phase phase);
    const ContactReceivers& ReceiversOf(GameObject& object, ContactReceivers*& memo, uint64_t& memoEpoch);
    static Pair PairOf(const std::vector<Entry>& entries, const Candidate& c);
    void DeliverFound(const Candidate& c, Phase phase);
    // Whether anything on the collider's object or its body's hears this kind of contact.
    bool Hears(Collider& self, Rigidbody* body, bool trigger);
    template <class Handler, class Call>
    void SendToSide(Collider& self, Rigidbody* body, const char* messageName, Call&& call);

    uint64_t step_ = 0;  // unique among all trackers
    // Set once a handler has run in this step: until then every collider and body of the step is
    // known to be alive and taking part, without asking.
    bool handlersRan_ = false;
    std::unordered_map<const GameObject*, ContactReceivers> receivers_;
    uint64_t receiversEpoch_ = 0;  // memos into receivers_ made under another value are stale
    // Colliders' bodies found under this stamp still hold while the structure and the body list
    // stay the same.
    uint64_t bodyStamp_ = 0;
    uint64_t bodiesStructure_ = static_cast<uint64_t>(-1);
    uint64_t bodiesVersion_ = static_cast<uint64_t>(-1);
    const std::vector<Rigidbody*>* bodiesList_ = nullptr;

    // This step's colliders and pairs, and the last step's (pairs sorted by (low, high), by their
    // entries in lastEntries_); the buffers are swapped and reused from step to step.
    std::vector<Entry> entries_, lastEntries_;
    std::vector<Candidate> found_, lastFound_;
    std::vector<Box> boxes_;
    std::vector<Key> keys_;  // the sweep order, kept as the start of the next step's
    // The entries' ranks by id (kept while the colliders stay the same) and the buckets that put
    // the pairs in order.
    std::vector<uint32_t> order_, rank_, bucketStart_, bucketFill_;
    std::vector<Candidate> sorted_;
};

}  // namespace engine
