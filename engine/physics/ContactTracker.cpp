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

struct Entry {
    Collider* collider;
    ColliderShape shape;
    Bounds box;
    Rigidbody* body;
    uint64_t id;
};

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

void ContactTracker::Step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies) {
    receivers_.clear();
    // A collider's body is the nearest one on its object or above it.
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf;
    for (Rigidbody* b : bodies)
        if (b && !b->IsDestroyed()) bodyOf.emplace(&b->gameObject(), b);
    auto attached = [&](const Collider& c) -> Rigidbody* {
        for (const GameObject* go = &c.gameObject(); go; go = go->parent())
            if (auto it = bodyOf.find(go); it != bodyOf.end()) return it->second;
        return nullptr;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (Collider* c : colliders) {
        if (!c || !c->participating()) continue;
        Entry e{c, c->WorldShape(), {}, attached(*c), c->activationId()};
        e.box = e.shape.Aabb();
        entries.push_back(e);
    }
    // Sweep along x: only boxes that overlap there are tested further.
    std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) {
        float lx = l.box.min().x, rx = r.box.min().x;
        return lx != rx ? lx < rx : l.id < r.id;
    });

    std::vector<Pair> current;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& a = entries[i];
        const float maxX = a.box.max().x;
        for (size_t j = i + 1; j < entries.size() && entries[j].box.min().x <= maxX; ++j) {
            const Entry& b = entries[j];
            if (a.body && a.body == b.body) continue;
            const bool trigger = a.collider->isTrigger() || b.collider->isTrigger();
            if (trigger) {
                if (!a.body && !b.body) continue;
            } else {
                const bool aMoves = a.body && !a.body->isKinematic();
                const bool bMoves = b.body && !b.body->isKinematic();
                if (!aMoves && !bMoves) continue;
            }
            if (!a.box.Intersects(b.box) || !ColliderShape::Overlap(a.shape, b.shape)) continue;
            const bool aLow = a.id < b.id;
            Pair p;
            p.low = aLow ? a.id : b.id;
            p.high = aLow ? b.id : a.id;
            p.a = Ref<Collider>(aLow ? a.collider : b.collider);
            p.b = Ref<Collider>(aLow ? b.collider : a.collider);
            p.bodyA = Ref<Rigidbody>(aLow ? a.body : b.body);
            p.bodyB = Ref<Rigidbody>(aLow ? b.body : a.body);
            p.trigger = trigger;
            current.push_back(p);
        }
    }
    auto byKey = [](const Pair& l, const Pair& r) { return l.low != r.low ? l.low < r.low : l.high < r.high; };
    std::sort(current.begin(), current.end(), byKey);

    // Merge with the previous step, in key order.
    struct Event {
        Pair pair;
        Phase phase;
    };
    std::vector<Event> events;
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current.size()) {
        if (j == current.size() || (i < pairs_.size() && byKey(pairs_[i], current[j]))) {
            const Pair& old = pairs_[i++];
            if (StillPaired(old.a, old.low) && StillPaired(old.b, old.high)) events.push_back({old, Phase::Exit});
        } else if (i == pairs_.size() || byKey(current[j], pairs_[i])) {
            events.push_back({current[j++], Phase::Enter});
        } else {
            ++i;
            events.push_back({current[j++], Phase::Stay});
        }
    }
    pairs_ = std::move(current);
    for (const Event& e : events) Deliver(e.pair, e.phase);
}

const ContactTracker::Receivers& ContactTracker::ReceiversOf(GameObject& object) {
    auto it = receivers_.find(&object);
    if (it != receivers_.end()) return it->second;
    Receivers r;
    for (const auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        if (dynamic_cast<ITriggerHandler*>(c.get())) r.trigger.emplace_back(c.get());
        if (dynamic_cast<ICollisionHandler*>(c.get())) r.collision.emplace_back(c.get());
    }
    return receivers_.emplace(&object, std::move(r)).first->second;
}

// The objects that hear a collider's contacts: its own, and its body's when that is elsewhere.
template <class Handler, class Call>
void ContactTracker::SendToSide(Collider& self, Rigidbody* body, const char* messageName, Call&& call) {
    Ref<Collider> keep(self);
    GameObject* own = &self.gameObject();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    for (GameObject* target : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!target || !keep) continue;
        const Receivers& r = ReceiversOf(*target);
        const auto& list = std::is_same_v<Handler, ITriggerHandler> ? r.trigger : r.collision;
        if (list.empty()) continue;
        auto snapshot = list;
        for (auto& ref : snapshot) {
            Component* c = ref.Get();
            if (!c) continue;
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

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    // Each side is checked again before it hears: an earlier handler may have removed it.
    auto live = [&] { return StillPaired(pair.a, pair.low) && StillPaired(pair.b, pair.high); };
    if (!live()) return;
    Collider& a = *pair.a;
    Collider& b = *pair.b;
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
