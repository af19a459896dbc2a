#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <type_traits>

#include "engine/objects/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeName.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

uint64_t NextStamp() {
    static uint64_t next = 0;
    return ++next;
}

bool StillPaired(const Ref<Collider>& ref, uint64_t id) {
    Collider* c = ref.Get();
    return c && c->participating() && c->activationId() == id;
}

Collision MakeCollision(Collider& self, Rigidbody* mine, Collider& other, Rigidbody* theirs, bool withContact) {
    Collision c;
    c.collider = &other;
    c.rigidbody = theirs;
    c.relativeVelocity = (mine ? mine->velocity() : Vector3::zero) - (c.rigidbody ? c.rigidbody->velocity() : Vector3::zero);
    if (withContact) {
        ColliderShape a = self.WorldShape(), b = other.WorldShape();
        ContactPoint p;
        p.point = (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f;
        p.normal = (a.center - b.center).normalized();
        p.thisCollider = &self;
        p.otherCollider = &other;
        c.contacts.push_back(p);
    }
    return c;
}

}  // namespace

void ContactTracker::FindBodies(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies,
                                uint64_t bodiesVersion) {
    const uint64_t structure = GameObject::structureVersion();
    const bool same = bodiesVersion != 0 && bodiesVersion == bodiesVersion_ && structure == bodiesStructure_ && bodiesList_ == &bodies;
    if (same) return;
    bodyStamp_ = NextStamp();
    bodiesStructure_ = structure;
    bodiesVersion_ = bodiesVersion;
    bodiesList_ = &bodies;
    // A collider's body is the nearest one on its object or above it.
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf;
    for (Rigidbody* b : bodies)
        if (b && !b->IsDestroyed()) bodyOf.emplace(&b->gameObject(), b);
    for (Collider* c : colliders) {
        if (!c || !c->participating()) continue;
        Rigidbody* body = nullptr;
        if (!bodyOf.empty())
            for (const GameObject* go = &c->gameObject(); go && !body; go = go->parent())
                if (auto it = bodyOf.find(go); it != bodyOf.end()) body = it->second;
        c->contactBody_ = body;
        c->contactBodyStamp_ = bodyStamp_;
    }
}

void ContactTracker::Step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, uint64_t bodiesVersion) {
    step_ = NextStamp();
    handlersRan_ = false;
    if (receivers_.size() > 2 * (colliders.size() + bodies.size()) + 64) {
        std::erase_if(receivers_, [](const auto& entry) { return entry.second.owner.Get() != entry.first; });
        receiversEpoch_ = NextStamp();
    }
    FindBodies(colliders, bodies, bodiesVersion);

    // The colliders are often the very ones of the last step, in the same order: then the last
    // step's sweep order and id ranks are a near-sorted start.
    bool sameColliders = true;
    size_t count = 0;
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (Collider* c : colliders) {
        if (!c || !c->participating()) continue;
        if (c->contactBodyStamp_ != bodyStamp_) {
            // Joined since the bodies were found (a snapshot taken before a handler enabled it).
            bodiesVersion_ = static_cast<uint64_t>(-1);
            FindBodies(colliders, bodies, bodiesVersion);
        }
        // Filled in place: the entries are reused and large.
        if (count == entries_.size()) entries_.emplace_back();
        if (count == boxes_.size()) boxes_.emplace_back();
        Entry& e = entries_[count];
        Box& b = boxes_[count];
        ++count;
        if (sameColliders && (count > lastEntries_.size() || lastEntries_[count - 1].collider != c ||
                              lastEntries_[count - 1].id != c->activationId()))
            sameColliders = false;
        e.collider = c;
        e.body = c->contactBody_;
        e.id = c->activationId();
        e.colliderRef = Ref<Collider>(c);
        e.bodyRef = Ref<Rigidbody>(e.body);
        e.hearsTrigger = e.hearsCollision = -1;
        e.shape = c->WorldShape();
        const Bounds box = e.shape.Aabb();
        e.min = box.min();
        e.max = box.max();
        b.min[0] = e.min.x;
        b.min[1] = e.min.y;
        b.min[2] = e.min.z;
        b.max[0] = e.max.x;
        b.max[1] = e.max.y;
        b.max[2] = e.max.z;
        const float centre[3] = {box.center.x, box.center.y, box.center.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], centre[k]);
            hi[k] = std::max(hi[k], centre[k]);
        }
    }
    entries_.resize(count);
    boxes_.resize(count);
    sameColliders = sameColliders && count == lastEntries_.size();
    // Sweep along the axis the colliders spread most on: only boxes that overlap there are tested
    // further. Which axis it is changes nothing but the work: every pair whose boxes meet is found.
    const Vector3 spread(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
    const int axis = spread.y > spread.x && spread.y >= spread.z ? 1 : spread.z > spread.x && spread.z > spread.y ? 2 : 0;
    SortKeys(axis, sameColliders);

    found_.clear();
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t ii = keys_[i].entry;
        const Box& bi = keys_[i].box;
        const float reach = bi.max[axis];
        for (size_t j = i + 1; j < n && keys_[j].min <= reach; ++j) {
            const Box& bj = keys_[j].box;
            // One branch for the six sides: whether boxes meet is hard to predict.
            const bool meet = (bi.min[0] <= bj.max[0]) & (bi.max[0] >= bj.min[0]) & (bi.min[1] <= bj.max[1]) &
                              (bi.max[1] >= bj.min[1]) & (bi.min[2] <= bj.max[2]) & (bi.max[2] >= bj.min[2]);
            if (!meet) continue;
            const Key& ki = keys_[i];
            const Key& kj = keys_[j];
            if (ki.body && ki.body == kj.body) continue;
            const bool trigger = ki.trigger || kj.trigger;
            if (trigger) {
                if (!ki.body && !kj.body) continue;
            } else if (!ki.moves && !kj.moves) {
                continue;
            }
            const uint32_t jj = kj.entry;
            const Entry& ei = entries_[ii];
            const Entry& ej = entries_[jj];
            // The exact test with the sides in their order along x, as it has always been asked.
            const bool iFirst = ei.min.x != ej.min.x ? ei.min.x < ej.min.x : ei.id < ej.id;
            if (!ColliderShape::Overlap(iFirst ? ei.shape : ej.shape, iFirst ? ej.shape : ei.shape)) continue;
            if (ei.id < ej.id) found_.push_back({ei.id, ej.id, ii, jj, trigger});
            else found_.push_back({ej.id, ei.id, jj, ii, trigger});
        }
    }
    SortFound(sameColliders);

    // Merge with the previous step in key order, delivering as it goes: an exit is delivered only
    // while both its colliders still take part under the ids they paired with, which no later
    // handler can bring back, so it comes to the same as deciding them all first.
    auto before = [](const Candidate& l, const Candidate& r) { return l.low != r.low ? l.low < r.low : l.high < r.high; };
    size_t i = 0, j = 0;
    while (i < lastFound_.size() || j < found_.size()) {
        if (j == found_.size() || (i < lastFound_.size() && before(lastFound_[i], found_[j]))) {
            const Pair old = PairOf(lastEntries_, lastFound_[i++]);
            if (StillPaired(old.a, old.low) && StillPaired(old.b, old.high)) Deliver(old, Phase::Exit);
        } else if (i == lastFound_.size() || before(found_[j], lastFound_[i])) {
            DeliverFound(found_[j++], Phase::Enter);
        } else {
            ++i;
            DeliverFound(found_[j++], Phase::Stay);
        }
    }
    entries_.swap(lastEntries_);
    found_.swap(lastFound_);
}

void ContactTracker::Describe(Key& k) const {
    const Entry& e = entries_[k.entry];
    k.body = e.body;
    k.trigger = e.collider->isTrigger();
    k.moves = e.body && !e.body->isKinematic();
}

// The sweep order: by the box's low end along the axis, then by id. A near-sorted start (the last
// step's order) is finished by insertion; a poor start falls back to a full sort.
void ContactTracker::SortKeys(int axis, bool sameColliders) {
    const auto less = [](const Key& l, const Key& r) { return l.min != r.min ? l.min < r.min : l.id < r.id; };
    const size_t n = entries_.size();
    if (!sameColliders || keys_.size() != n) {
        keys_.clear();
        for (uint32_t i = 0; i < n; ++i) keys_.push_back({boxes_[i].min[axis], entries_[i].id, i, boxes_[i], nullptr, false, false});
        for (Key& k : keys_) Describe(k);
        std::sort(keys_.begin(), keys_.end(), less);
        return;
    }
    // The same entries as last step, at the same places: only their low ends changed.
    for (Key& k : keys_) {
        k.box = boxes_[k.entry];
        k.min = k.box.min[axis];
        Describe(k);
    }
    size_t moves = 0;
    const size_t limit = 8 * n + 64;
    for (size_t i = 1; i < n; ++i) {
        if (!less(keys_[i], keys_[i - 1])) continue;
        const Key k = keys_[i];
        size_t j = i;
        do {
            keys_[j] = keys_[j - 1];
            --j;
            ++moves;
        } while (j > 0 && less(k, keys_[j - 1]));
        keys_[j] = k;
        if (moves > limit) {
            std::sort(keys_.begin(), keys_.end(), less);
            return;
        }
    }
}

// The pairs in (low id, high id) order. Ids are unique, so ranking the entries by id and bucketing
// the pairs by the rank of their low side gives the same order as sorting by the ids.
void ContactTracker::SortFound(bool sameColliders) {
    const size_t n = entries_.size();
    if (!sameColliders || rank_.size() != n) {
        order_.resize(n);
        for (uint32_t i = 0; i < n; ++i) order_[i] = i;
        std::sort(order_.begin(), order_.end(), [&](uint32_t l, uint32_t r) { return entries_[l].id < entries_[r].id; });
        rank_.resize(n);
        for (uint32_t r = 0; r < n; ++r) rank_[order_[r]] = r;
    }
    bucketStart_.assign(n + 1, 0);
    for (const Candidate& c : found_) ++bucketStart_[rank_[c.a] + 1];
    for (size_t r = 0; r < n; ++r) bucketStart_[r + 1] += bucketStart_[r];
    sorted_.resize(found_.size());
    bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (const Candidate& c : found_) sorted_[bucketFill_[rank_[c.a]]++] = c;
    // Within a bucket (one low side, a few partners), by the high side's id.
    for (size_t r = 0; r < n; ++r) {
        const uint32_t from = bucketStart_[r], to = bucketStart_[r + 1];
        for (uint32_t i = from + 1; i < to; ++i) {
            const Candidate c = sorted_[i];
            uint32_t j = i;
            while (j > from && sorted_[j - 1].high > c.high) {
                sorted_[j] = sorted_[j - 1];
                --j;
            }
            sorted_[j] = c;
        }
    }
    found_.swap(sorted_);
}

ContactTracker::Pair ContactTracker::PairOf(const std::vector<Entry>& entries, const Candidate& c) {
    const Entry& a = entries[c.a];
    const Entry& b = entries[c.b];
    Pair p;
    p.low = c.low;
    p.high = c.high;
    p.a = a.colliderRef;
    p.b = b.colliderRef;
    p.bodyA = a.bodyRef;
    p.bodyB = b.bodyRef;
    p.trigger = c.trigger;
    return p;
}

void ContactTracker::DeliverFound(const Candidate& c, Phase phase) {
    if (!handlersRan_) {
        // Nothing has run since the step began: every collider and body of it is as it was found.
        // Each entry's answer is kept for the rest of the step.
        auto hears = [&](Entry& e) {
            int8_t& known = c.trigger ? e.hearsTrigger : e.hearsCollision;
            if (known < 0) known = Hears(*e.collider, e.body, c.trigger) ? 1 : 0;
            return known == 1;
        };
        if (!hears(entries_[c.a]) && !hears(entries_[c.b])) return;
    }
    Deliver(PairOf(entries_, c), phase);
}

const ContactReceivers& ContactTracker::ReceiversOf(GameObject& object, ContactReceivers*& memo, uint64_t& memoEpoch) {
    // The memo is the object's own entry (a collider's or body's object never changes).
    const bool memoHolds = memo && memoEpoch == receiversEpoch_;
    ContactReceivers& r = memoHolds ? *memo : receivers_[&object];
    if (r.step != step_) {
        // Found again only when the object's components changed since they were last found.
        if ((!memoHolds && r.owner.Get() != &object) || r.version != object.componentsVersion()) {
            r.owner = Ref<GameObject>(&object);
            r.version = object.componentsVersion();
            r.trigger.clear();
            r.collision.clear();
            for (const auto& c : object.components()) {
                if (c->IsDestroyed()) continue;
                if (dynamic_cast<ITriggerHandler*>(c.get())) r.trigger.emplace_back(c.get());
                if (dynamic_cast<ICollisionHandler*>(c.get())) r.collision.emplace_back(c.get());
            }
        }
        r.step = step_;
    }
    memo = &r;
    memoEpoch = receiversEpoch_;
    return r;
}

// The objects that hear a collider's contacts: its own, and its body's when that is elsewhere.
template <class Handler, class Call>
void ContactTracker::SendToSide(Collider& self, Rigidbody* body, const char* messageName, Call&& call) {
    Ref<Collider> keep(self);
    GameObject* own = &self.gameObject();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    for (GameObject* target : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!target || !keep) continue;
        const ContactReceivers& r = target == own ? ReceiversOf(*target, self.contactReceivers_, self.contactReceiversEpoch_)
                                                  : ReceiversOf(*target, body->contactReceivers_, body->contactReceiversEpoch_);
        const auto& list = std::is_same_v<Handler, ITriggerHandler> ? r.trigger : r.collision;
        if (list.empty()) continue;
        auto snapshot = list;
        for (auto& ref : snapshot) {
            Component* c = ref.Get();
            if (!c) continue;
            handlersRan_ = true;
            try {
                call(*dynamic_cast<Handler*>(c));
            } catch (...) {
                Debug::LogError(DescribeCurrentException() + "\n  in " + DemangledTypeName(*c) + "." + messageName + " on '" +
                                    c->gameObject().name + "'",
                                c);
            }
        }
    }
}

bool ContactTracker::Hears(Collider& self, Rigidbody* body, bool trigger) {
    GameObject* own = &self.gameObject();
    const ContactReceivers& mine = ReceiversOf(*own, self.contactReceivers_, self.contactReceiversEpoch_);
    if (!(trigger ? mine.trigger : mine.collision).empty()) return true;
    if (!body || &body->gameObject() == own) return false;
    const ContactReceivers& its = ReceiversOf(body->gameObject(), body->contactReceivers_, body->contactReceiversEpoch_);
    return !(trigger ? its.trigger : its.collision).empty();
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    // Each side is checked again before it hears: an earlier handler may have removed it.
    auto live = [&] { return StillPaired(pair.a, pair.low) && StillPaired(pair.b, pair.high); };
    if (!live()) return;
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    // Nobody on either side listens: nothing to work out or send. The handlers are looked up in the
    // order the sends would look them up.
    if (!Hears(a, pair.bodyA.Get(), pair.trigger) && !Hears(b, pair.bodyB.Get(), pair.trigger)) return;
    if (pair.trigger) {
        static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
        const char* name = names[static_cast<int>(phase)];
        auto send = [&](Collider& self, Rigidbody* body, Collider& other) {
            SendToSide<ITriggerHandler>(self, body, name, [&](ITriggerHandler& h) {
                if (phase == Phase::Enter) h.OnTriggerEnter(other);
                else if (phase == Phase::Stay) h.OnTriggerStay(other);
                else h.OnTriggerExit(other);
            });
        };
        send(a, pair.bodyA.Get(), b);
        if (live()) send(b, pair.bodyB.Get(), a);
        return;
    }
    static const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const char* name = names[static_cast<int>(phase)];
    auto send = [&](Collider& self, Rigidbody* mine, Collider& other, Rigidbody* theirs) {
        Collision collision = MakeCollision(self, mine, other, theirs, phase != Phase::Exit);
        SendToSide<ICollisionHandler>(self, mine, name, [&](ICollisionHandler& h) {
            if (phase == Phase::Enter) h.OnCollisionEnter(collision);
            else if (phase == Phase::Stay) h.OnCollisionStay(collision);
            else h.OnCollisionExit(collision);
        });
    };
    send(a, pair.bodyA.Get(), b, pair.bodyB.Get());
    if (live()) send(b, pair.bodyB.Get(), a, pair.bodyA.Get());
}

}  // namespace engine
