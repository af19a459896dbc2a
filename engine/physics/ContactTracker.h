#pragma once
// Finds the overlapping collider pairs after a fixed step and reports enter, stay and exit to both
// sides. A pair counts when one side has a rigid body (trigger pairs) or a non-kinematic one (solid
// pairs); colliders of the same body never pair. A pair whose collider stopped taking part (disabled,
// deactivated, destroyed) is forgotten without an exit.
//
// Each collider keeps its place in the tracker from step to step. The ends of the colliders' boxes
// stay sorted along each axis, and the pairs whose boxes meet are kept in id order: a step only
// re-sorts the ends, which moved little, and each end that passes another starts or ends one pair.
// When many ends moved far, a few steps sort afresh along the axis the boxes spread most on. Each
// collider's body, and whether its side hears contacts, are kept from step to step until the object
// hierarchy or the objects' components change. A step run from a contact handler finds nothing (the
// running step is still reporting).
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
    // A pair of slots, `a` the one with the low id.
    struct Candidate {
        uint64_t low, high;
        uint32_t a, b;
        bool trigger;
    };
    // One collider's place, kept while it takes part under the same activation id.
    struct Slot {
        Collider* collider = nullptr;  // compared, never followed unless listed in this step
        uint64_t id = 0;
        uint64_t seen = 0;  // the step it was last listed in
        bool used = false;
        Rigidbody* body = nullptr;
        Ref<Collider> colliderRef;
        Ref<Rigidbody> bodyRef, lastBodyRef;  // this step's body and, if it was bound in this step, the one before
        uint64_t bodyStamp = 0;               // the bodies' stamp it was bound under
        uint64_t bodySince = 0;               // the step it was bound in
        ColliderShape shape;
    };
    // What the pair rules and the sphere test read of a slot, apart so that the pass over the pairs
    // reads little memory.
    struct Traits {
        Vector3 center;  // a sphere's
        float radius;
        float lowX;  // the box's low end along x
        const Rigidbody* body;
        bool trigger, moves;  // a trigger; carried by a non-kinematic body
        bool valid;           // a box without NaN: only those meet
        bool sphere;
        // Whether its side hears triggers and collisions, -1 until asked; kept while the bodies'
        // stamp stays the same, as that changes with every component or hierarchy change.
        int8_t hearsTrigger, hearsCollision;
        uint64_t hearsBodies;
    };
    struct Box {
        float min[3], max[3];
    };
    // The box's sides as unsigned numbers in the order of their values, -0 and +0 alike.
    struct BoxKeys {
        uint32_t side[6];  // min x, y, z, max x, y, z
    };
    // A slot's lower end along the axis a fresh sweep runs on, with its box.
    struct SweepEnd {
        float low;
        uint32_t slot;
        Box box;
    };
    // One end of a slot's box along an axis, as one number in sweep order: the side's key in the
    // high half, then a bit for an upper end (lower ends first where boxes touch), then the slot.
    using End = uint64_t;

    [[gnu::noinline]] uint32_t Join(Collider& c);
    void DropLeftSlots();
    Candidate CandidateOf(uint32_t s, uint32_t o) const;
    bool SortEnds(int axis);
    size_t SinkEnd(End* ends, size_t i, End e);
    void Rebuild(bool everyAxis);
    void SortById(std::vector<Candidate>& pairs);
    void ApplyEvents();
    void Deliver(const Pair& pair, Phase phase);
    const ContactReceivers& ReceiversOf(GameObject& object, ContactReceivers*& memo, uint64_t& memoEpoch);
    Pair PairOf(const Candidate& c, bool lastStep) const;
    bool SideHears(uint32_t slot, bool trigger);
    [[gnu::noinline]] bool FindSideHears(uint32_t slot, bool trigger);
    // Whether anything on the collider's object or its body's hears this kind of contact.
    bool Hears(Collider& self, Rigidbody* body, bool trigger);
    template <class Handler, class Call>
    void SendToSide(Collider& self, Rigidbody* body, const char* messageName, Call&& call);
    void FindBodies(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, uint64_t bodiesVersion);

    uint64_t step_ = 0;  // unique among all trackers
    bool stepping_ = false;  // inside Step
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

    // Slots by index, with their traits and boxes at the same index; free ones are reused, but
    // only from the step after they were left, as the last step's pairs still name them.
    std::vector<Slot> slots_;
    std::vector<Traits> traits_;
    std::vector<Box> boxes_;
    std::vector<BoxKeys> keys_;
    std::vector<uint64_t> ids_;  // the slots' activation ids
    std::vector<uint32_t> live_;
    std::vector<SweepEnd> sweep_;
    std::vector<uint32_t> free_, left_, joined_;
    size_t usedSlots_ = 0;
    bool sorted_ = false;  // the ends and the meeting pairs below hold for the slots in use
    int rebuildsAhead_ = 0;  // steps left that sort afresh without trying to keep the order
    bool ranked_ = false;    // rank_ holds for the slots in use
    std::vector<uint32_t> order_, rank_, bucketStart_, bucketFill_;
    std::vector<End> ends_[3];
    // The pairs of slots whose boxes meet, by (low id, high id); the ends' passes of this step.
    std::vector<Candidate> meeting_, merged_;
    std::vector<Candidate> starts_, stops_;
    // This step's contacts and the last step's, by (low id, high id).
    std::vector<Candidate> found_, lastFound_;
};

}  // namespace engine
