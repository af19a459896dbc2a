#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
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

// Where the ends of a box with a NaN side wait: past every real end.
constexpr float kFar = std::numeric_limits<float>::infinity();

template <class Box>
bool Meet(const Box& a, const Box& b) {
    // One branch for the six sides: whether boxes meet is hard to predict.
    return (a.min[0] <= b.max[0]) & (a.max[0] >= b.min[0]) & (a.min[1] <= b.max[1]) & (a.max[1] >= b.min[1]) &
           (a.min[2] <= b.max[2]) & (a.max[2] >= b.min[2]);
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

namespace {

constexpr uint32_t kUpper = 0x80000000u;

// Unsigned numbers in the order of the floats (none NaN), -0 and +0 the same.
uint32_t OrderKey(float v) {
    v += 0.0f;  // -0 becomes +0
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

uint32_t SlotOfEnd(uint64_t end) { return static_cast<uint32_t>(end) & ~kUpper; }

}  // namespace

// Whether a slot's side hears this kind of contact, asked only while no handler has run in this
// step (every collider and body of it is then as it was found). The common answer, kept from an
// earlier step, costs a few loads; finding it out is apart.
bool ContactTracker::SideHears(uint32_t s, bool trigger) {
    const Traits& t = traits_[s];
    if (t.hearsBodies == bodyStamp_) {
        const int8_t known = trigger ? t.hearsTrigger : t.hearsCollision;
        if (known >= 0) return known == 1;
    }
    return FindSideHears(s, trigger);
}

bool ContactTracker::FindSideHears(uint32_t s, bool trigger) {
    Traits& t = traits_[s];
    if (t.hearsBodies != bodyStamp_) {
        t.hearsBodies = bodyStamp_;
        t.hearsTrigger = t.hearsCollision = -1;
    }
    int8_t& known = trigger ? t.hearsTrigger : t.hearsCollision;
    known = Hears(*slots_[s].collider, slots_[s].body, trigger) ? 1 : 0;
    return known == 1;
}

void ContactTracker::Step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies, uint64_t bodiesVersion) {
    if (stepping_) {
        // The slots and pairs below are in use by the step that ran the handler.
        Debug::LogWarning("A physics step run from a contact handler finds no contacts; the running step reports them");
        return;
    }
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{stepping_};
    stepping_ = true;
    step_ = NextStamp();
    handlersRan_ = false;
    if (receivers_.size() > 2 * (colliders.size() + bodies.size()) + 64) {
        std::erase_if(receivers_, [](const auto& entry) { return entry.second.owner.Get() != entry.first; });
        receiversEpoch_ = NextStamp();
    }
    FindBodies(colliders, bodies, bodiesVersion);

    joined_.clear();
    left_.clear();
    size_t listed = 0;
    bool moved[3] = {false, false, false};  // along each axis, whether any box's sides did
    for (Collider* c : colliders) {
        if (!c || !c->participating()) continue;
        if (c->contactBodyStamp_ != bodyStamp_) {
            // Joined since the bodies were found (a snapshot taken before a handler enabled it).
            bodiesVersion_ = static_cast<uint64_t>(-1);
            FindBodies(colliders, bodies, bodiesVersion);
        }
        uint32_t s = c->contactSlot_;
        if (s >= slots_.size() || !slots_[s].used || slots_[s].collider != c || slots_[s].id != c->activationId()) s = Join(*c);
        Slot& slot = slots_[s];
        if (slot.seen == step_) continue;  // listed twice
        const bool fresh = slot.seen == 0;  // joined in this step
        slot.seen = step_;
        ++listed;
        Rigidbody* body = c->contactBody_;
        if (fresh || slot.bodyStamp != bodyStamp_) {
            // The bodies were found again (any change of objects or components does that): this
            // one's may be another. Otherwise it is the same live body as last step.
            slot.bodyStamp = bodyStamp_;
            slot.bodySince = step_;
            slot.lastBodyRef = slot.bodyRef;
            slot.bodyRef = Ref<Rigidbody>(body);
        }
        slot.body = body;
        slot.shape = c->WorldShape();
        const Bounds bounds = slot.shape.Aabb();
        const Vector3 lo = bounds.min(), hi = bounds.max();
        Traits& t = traits_[s];
        t.body = body;
        t.trigger = c->isTrigger();
        t.moves = body && !body->isKinematic();
        // A NaN side meets nothing; its ends wait past every other.
        t.valid = !(std::isnan(lo.x) || std::isnan(lo.y) || std::isnan(lo.z) || std::isnan(hi.x) || std::isnan(hi.y) ||
                    std::isnan(hi.z));
        const Box box = t.valid ? Box{{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}} : Box{{kFar, kFar, kFar}, {kFar, kFar, kFar}};
        // The sides' keys, worked out again only for the sides that moved (a newcomer's all).
        Box& b = boxes_[s];
        BoxKeys& keys = keys_[s];
        for (int k = 0; k < 3; ++k) {
            if (fresh || box.min[k] != b.min[k] || box.max[k] != b.max[k]) {
                const uint32_t lower = OrderKey(box.min[k]), upper = OrderKey(box.max[k]);
                moved[k] |= (lower != keys.side[k]) | (upper != keys.side[k + 3]);
                keys.side[k] = lower;
                keys.side[k + 3] = upper;
            }
        }
        b = box;
        t.sphere = slot.shape.kind == ShapeKind::Sphere;
        t.center = slot.shape.center;
        t.radius = slot.shape.radius;
        t.lowX = b.min[0];
    }
    if (usedSlots_ != listed) DropLeftSlots();

    // A few newcomers start past every end and are sorted in with the rest; many, or ends that moved
    // far, are cheaper sorted afresh.
    if (sorted_ && joined_.size() > 8 + usedSlots_ / 8) sorted_ = false;
    if (!joined_.empty() || !left_.empty()) ranked_ = false;
    if (sorted_ && rebuildsAhead_ > 0) sorted_ = false;
    if (sorted_) {
        for (const uint32_t s : joined_)
            for (auto& ends : ends_) {
                // The sort below puts in the keys.
                ends.push_back(s);
                ends.push_back(s | kUpper);
            }
        starts_.clear();
        stops_.clear();
        // Along an axis where no side moved and nobody joined, the ends keep their order.
        for (int k = 0; k < 3 && sorted_; ++k)
            if (moved[k] || !joined_.empty()) sorted_ = SortEnds(k);
        if (sorted_) ApplyEvents();
        // Ends that moved far: the next few steps are likely the same, and go straight to sorting
        // afresh, along one axis but for the last, which sorts every axis for the next try.
        else rebuildsAhead_ = 4;
    }
    if (!sorted_) {
        const bool everyAxis = rebuildsAhead_ <= 1;
        if (rebuildsAhead_ > 0) --rebuildsAhead_;
        Rebuild(everyAxis);
    }

    // The meeting boxes, in id order, through the pair rules and the exact test.
    found_.resize(meeting_.size());
    Candidate* found = found_.data();
    for (const Candidate& m : meeting_) {
        const Traits& ta = traits_[m.a];
        const Traits& tb = traits_[m.b];
        if (!ta.valid || !tb.valid) continue;
        if (ta.body && ta.body == tb.body) continue;
        const bool trigger = ta.trigger || tb.trigger;
        if (trigger) {
            if (!ta.body && !tb.body) continue;
        } else if (!ta.moves && !tb.moves) {
            continue;
        }
        // The exact test with the sides in their order along x, as it has always been asked.
        const bool aFirst = ta.lowX != tb.lowX ? ta.lowX < tb.lowX : true;
        const Traits& first = aFirst ? ta : tb;
        const Traits& second = aFirst ? tb : ta;
        const bool meet = ta.sphere && tb.sphere
                              ? ColliderShape::SpheresOverlap(first.center, first.radius, second.center, second.radius)
                              : ColliderShape::Overlap(slots_[aFirst ? m.a : m.b].shape, slots_[aFirst ? m.b : m.a].shape);
        if (!meet) continue;
        *found++ = {m.low, m.high, m.a, m.b, trigger};
    }
    found_.resize(static_cast<size_t>(found - found_.data()));

    // Merge with the previous step in key order, delivering as it goes: an exit is delivered only
    // while both its colliders still take part under the ids they paired with, which no later
    // handler can bring back, so it comes to the same as deciding them all first.
    auto before = [](const Candidate& l, const Candidate& r) { return l.low != r.low ? l.low < r.low : l.high < r.high; };
    size_t i = 0, j = 0;
    while (i < lastFound_.size() || j < found_.size()) {
        if (j == found_.size() || (i < lastFound_.size() && before(lastFound_[i], found_[j]))) {
            const Candidate& c = lastFound_[i++];
            if (!handlersRan_) {
                // Until a handler runs, a side still takes part under its id exactly when it was
                // listed in this step; with its body as before, whether it hears is known.
                const Slot& a = slots_[c.a];
                const Slot& b = slots_[c.b];
                if (a.seen != step_ || b.seen != step_) continue;
                if (a.bodySince != step_ && b.bodySince != step_ && !SideHears(c.a, c.trigger) && !SideHears(c.b, c.trigger))
                    continue;
            }
            const Pair old = PairOf(c, true);
            if (StillPaired(old.a, old.low) && StillPaired(old.b, old.high)) Deliver(old, Phase::Exit);
        } else {
            const bool stays = i < lastFound_.size() && !before(found_[j], lastFound_[i]);
            i += stays ? 1 : 0;
            const Candidate& c = found_[j++];
            // Most pairs have nobody listening on either side: passed over here.
            if (handlersRan_ || SideHears(c.a, c.trigger) || SideHears(c.b, c.trigger))
                Deliver(PairOf(c, false), stays ? Phase::Stay : Phase::Enter);
        }
    }
    found_.swap(lastFound_);
    // The slots left in this step are free from the next one: the pairs just kept do not name them.
    for (const uint32_t s : left_) {
        Slot& slot = slots_[s];
        slot.collider = nullptr;
        slot.colliderRef.Reset();
        slot.bodyRef.Reset();
        slot.lastBodyRef.Reset();
        slot.body = nullptr;
        free_.push_back(s);
    }
}

uint32_t ContactTracker::Join(Collider& c) {
    uint32_t n;
    if (!free_.empty()) {
        n = free_.back();
        free_.pop_back();
    } else {
        n = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        traits_.emplace_back();
        boxes_.emplace_back();
        keys_.emplace_back();
        ids_.emplace_back();
    }
    Slot& slot = slots_[n];
    slot.collider = &c;
    slot.id = c.activationId();
    ids_[n] = slot.id;
    slot.seen = 0;
    slot.used = true;
    slot.colliderRef = Ref<Collider>(&c);
    traits_[n].hearsBodies = 0;  // asked afresh
    slot.bodyRef.Reset();
    slot.lastBodyRef.Reset();
    c.contactSlot_ = n;
    ++usedSlots_;
    joined_.push_back(n);
    return n;
}

// Slots not listed in this step leave, with their ends and pairs; their contacts end without an
// exit, as their colliders no longer take part under the ids they paired with.
void ContactTracker::DropLeftSlots() {
    for (uint32_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].used && slots_[s].seen != step_) {
            slots_[s].used = false;
            left_.push_back(s);
        }
    usedSlots_ -= left_.size();
    if (!sorted_ || left_.empty()) return;
    for (auto& ends : ends_) std::erase_if(ends, [&](End e) { return !slots_[SlotOfEnd(e)].used; });
    std::erase_if(meeting_, [&](const Candidate& m) { return !slots_[m.a].used || !slots_[m.b].used; });
}

ContactTracker::Candidate ContactTracker::CandidateOf(uint32_t s, uint32_t o) const {
    const uint64_t is = ids_[s], io = ids_[o];
    return is < io ? Candidate{is, io, s, o, false} : Candidate{io, is, o, s, false};
}

// Insertion sort of the ends along one axis from last step's order. Each time a lower end passes an
// upper one going down, the two boxes may start to meet (they do if they now meet on every axis);
// an upper end passing a lower one parts them. Any pair of ends passes at most once, so each start
// and stop is the change since the last step. False when the ends moved too far for this to pay.
bool ContactTracker::SortEnds(int axis) {
    std::vector<End>& list = ends_[axis];
    End* ends = list.data();
    const uint32_t* sides = keys_.empty() ? nullptr : keys_[0].side + axis;
    const size_t n = list.size();
    const size_t limit = n + 64;
    size_t moves = 0;
    End below = 0;
    for (size_t i = 0; i < n; ++i) {
        // This step's key, put in as the sort reaches the end (the ends below are already done).
        const uint32_t low = static_cast<uint32_t>(ends[i]);
        const End e = (static_cast<uint64_t>(sides[(low & ~kUpper) * 6 + 3 * (low >> 31)]) << 32) | low;
        if (i == 0 || e > below) {
            ends[i] = below = e;
            continue;
        }
        const size_t j = SinkEnd(ends, i, e);
        below = ends[i];
        moves += i - j;
        if (moves > limit) return false;
    }
    return true;
}

// Moves the end at i down to its place, noting the starts and stops it passes; its new index.
size_t ContactTracker::SinkEnd(End* ends, size_t i, End e) {
    const uint32_t low = static_cast<uint32_t>(e);
    const uint32_t se = low & ~kUpper;
    size_t j = i;
    do {
        const End f = ends[j - 1];
        const uint32_t flow = static_cast<uint32_t>(f);
        const uint32_t sf = flow & ~kUpper;
        if (((low ^ flow) & kUpper) && se != sf) {
            if (low & kUpper) stops_.push_back(CandidateOf(se, sf));
            else if (Meet(boxes_[se], boxes_[sf])) starts_.push_back(CandidateOf(se, sf));
        }
        ends[j] = f;
        --j;
    } while (j > 0 && e < ends[j - 1]);
    ends[j] = e;
    return j;
}

// The meeting pairs with this step's starts added and stops removed, still in id order.
void ContactTracker::ApplyEvents() {
    if (starts_.empty() && stops_.empty()) return;
    auto before = [](const Candidate& l, const Candidate& r) { return l.low != r.low ? l.low < r.low : l.high < r.high; };
    auto same = [](const Candidate& l, const Candidate& r) { return l.low == r.low && l.high == r.high; };
    for (auto* list : {&starts_, &stops_}) {
        std::sort(list->begin(), list->end(), before);
        list->erase(std::unique(list->begin(), list->end(), same), list->end());
    }
    merged_.clear();
    size_t i = 0, j = 0, k = 0;
    while (i < meeting_.size() || j < starts_.size()) {
        if (j == starts_.size() || (i < meeting_.size() && !before(starts_[j], meeting_[i]))) {
            const Candidate& m = meeting_[i++];
            if (j < starts_.size() && same(starts_[j], m)) ++j;
            while (k < stops_.size() && before(stops_[k], m)) ++k;
            if (k < stops_.size() && same(stops_[k], m)) continue;
            merged_.push_back(m);
        } else {
            merged_.push_back(starts_[j++]);
        }
    }
    meeting_.swap(merged_);
}

// The ends sorted afresh when the next step will keep them; the meeting pairs found by one sweep
// along the axis the boxes spread most on (each box against the boxes whose lower ends lie between
// its own two ends there), then put in id order.
void ContactTracker::Rebuild(bool everyAxis) {
    live_.clear();
    for (uint32_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].used) live_.push_back(s);
    if (everyAxis)
        for (int k = 0; k < 3; ++k) {
            std::vector<End>& ends = ends_[k];
            ends.clear();
            for (const uint32_t s : live_) {
                ends.push_back((static_cast<uint64_t>(keys_[s].side[k]) << 32) | s);
                ends.push_back((static_cast<uint64_t>(keys_[s].side[k + 3]) << 32) | s | kUpper);
            }
            std::sort(ends.begin(), ends.end());
        }
    float lo[3] = {kFar, kFar, kFar}, hi[3] = {-kFar, -kFar, -kFar};
    for (const uint32_t s : live_) {
        if (!traits_[s].valid) continue;
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], boxes_[s].min[k]);
            hi[k] = std::max(hi[k], boxes_[s].min[k]);
        }
    }
    const float spread[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    const int axis = spread[1] > spread[0] && spread[1] >= spread[2] ? 1 : spread[2] > spread[0] && spread[2] > spread[1] ? 2 : 0;
    // Lower ends with their boxes, so that the sweep reads them in order.
    sweep_.clear();
    for (const uint32_t s : live_) sweep_.push_back({boxes_[s].min[axis], s, boxes_[s]});
    std::sort(sweep_.begin(), sweep_.end(),
              [](const SweepEnd& l, const SweepEnd& r) { return l.low != r.low ? l.low < r.low : l.slot < r.slot; });
    meeting_.clear();
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const Box& box = sweep_[i].box;
        const float reach = box.max[axis];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].low <= reach; ++j)
            if (Meet(box, sweep_[j].box)) meeting_.push_back(CandidateOf(sweep_[i].slot, sweep_[j].slot));
    }
    SortById(meeting_);
    sorted_ = everyAxis;
}

// Pairs in (low id, high id) order. Ids are unique, so ranking the slots by id (kept while the same
// slots are in use) and bucketing the pairs by the rank of their low side gives the same order as
// sorting by the ids.
void ContactTracker::SortById(std::vector<Candidate>& pairs) {
    if (!ranked_) {
        order_.clear();
        for (uint32_t s = 0; s < slots_.size(); ++s)
            if (slots_[s].used) order_.push_back(s);
        std::sort(order_.begin(), order_.end(), [&](uint32_t l, uint32_t r) { return ids_[l] < ids_[r]; });
        rank_.assign(slots_.size(), 0);
        for (uint32_t r = 0; r < order_.size(); ++r) rank_[order_[r]] = r;
        ranked_ = true;
    }
    const size_t n = order_.size();
    bucketStart_.assign(n + 1, 0);
    for (const Candidate& c : pairs) ++bucketStart_[rank_[c.a] + 1];
    for (size_t r = 0; r < n; ++r) bucketStart_[r + 1] += bucketStart_[r];
    bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    merged_.resize(pairs.size());
    for (const Candidate& c : pairs) merged_[bucketFill_[rank_[c.a]]++] = c;
    // Within a bucket (one low side, a few partners), by the high side's id.
    for (size_t r = 0; r < n; ++r) {
        const uint32_t from = bucketStart_[r], to = bucketStart_[r + 1];
        for (uint32_t i = from + 1; i < to; ++i) {
            const Candidate c = merged_[i];
            uint32_t j = i;
            while (j > from && merged_[j - 1].high > c.high) {
                merged_[j] = merged_[j - 1];
                --j;
            }
            merged_[j] = c;
        }
    }
    pairs.swap(merged_);
}

ContactTracker::Pair ContactTracker::PairOf(const Candidate& c, bool lastStep) const {
    const Slot& a = slots_[c.a];
    const Slot& b = slots_[c.b];
    Pair p;
    p.low = c.low;
    p.high = c.high;
    p.a = a.colliderRef;
    p.b = b.colliderRef;
    // A last step's pair names the bodies of the last step.
    p.bodyA = lastStep && a.bodySince == step_ ? a.lastBodyRef : a.bodyRef;
    p.bodyB = lastStep && b.bodySince == step_ ? b.lastBodyRef : b.bodyRef;
    p.trigger = c.trigger;
    return p;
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
