/*
 * Drives routines from wait to wait: an awaiter stamps its wait on the routine's state with
 * BeginWait and queues it with Enqueue, and a later frame stage moves due entries to ready_, which
 * ResumeReady runs in start order. Stopping a routine does not search the queues; an entry carries
 * the serial of its wait, and one that no longer matches its state is skipped. Resume runs a
 * single step, and Finish ends a routine and hands control back to a parent that awaits it.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeName.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Frame times are sums of float steps; a wait of exactly N seconds must not slip a frame on rounding.
constexpr double kWaitEpsilon = 1e-6;

RoutineScheduler& Scheduler() { return Runtime::Current().Routines(); }

// The new serial outdates entries queued for earlier waits of this routine, so it must be raised
// before Enqueue copies it.
void BeginWait(RoutineHandle h, WaitKind kind) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.waitFrame = Time::frameCount();
    s.waitBeganAtEndOfFrame = Runtime::Current().InEndOfFrame();
    ++s.waitSerial;
}

// The standard heap functions keep the largest element in front, so the order is reversed: the
// earliest due time comes first, and on a tie the routine started first.
bool Later(const auto& a, const auto& b) { return a.due > b.due || (a.due == b.due && a.sequence > b.sequence); }
}  // namespace

void WaitForSeconds::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::ScaledSeconds);
    RoutineState& s = *h.promise().state;
    // The due time counts from the current scaled time: a wait of 0.5 seconds begun at 10.0 is due
    // at 10.5.
    s.waitStart = Time::timeAsDouble();
    s.waitSeconds = seconds;
    Scheduler().Enqueue(s);
}

void WaitForSecondsRealtime::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::RealSeconds);
    RoutineState& s = *h.promise().state;
    s.waitStart = Time::realtimeSinceStartup();
    s.waitSeconds = seconds;
    Scheduler().Enqueue(s);
}

void NextFrame::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::NextFrame);
    Scheduler().Enqueue(*h.promise().state);
}

void WaitForEndOfFrame::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::EndOfFrame);
    Scheduler().Enqueue(*h.promise().state);
}

void WaitUntil::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::Until);
    h.promise().state->predicate = predicate;
    Scheduler().Enqueue(*h.promise().state);
}

void WaitWhile::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::While);
    h.promise().state->predicate = predicate;
    Scheduler().Enqueue(*h.promise().state);
}

// Returning false lets the parent run on at once; true leaves it suspended. A throw from here
// surfaces at the parent's co_await.
bool NestedRoutineAwaiter::await_suspend(RoutineHandle parent) {
    if (!child) throw ArgumentError("Awaited an empty routine.");
    return Scheduler().StartNested(*parent.promise().state, child);
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed with their states; drop owner links first so nothing calls back.
    for (auto* list : {&frameWaits_, &endOfFrameWaits_})
        for (auto& e : *list) e.state->owner = nullptr;
    for (auto* heap : {&scaledHeap_, &realHeap_})
        for (auto& e : *heap) e.state->owner = nullptr;
}

// The queued entry shares ownership of the state, so the state stays valid while an entry still
// refers to it. NextFrame, Until and While waits share frameWaits_.
void RoutineScheduler::Enqueue(RoutineState& s) {
    auto self = s.shared_from_this();
    switch (s.wait) {
        case WaitKind::ScaledSeconds:
        case WaitKind::RealSeconds: {
            auto& heap = s.wait == WaitKind::ScaledSeconds ? scaledHeap_ : realHeap_;
            heap.push_back({s.waitStart + s.waitSeconds, s.sequence, s.waitSerial, std::move(self)});
            std::push_heap(heap.begin(), heap.end(), [](const auto& a, const auto& b) { return Later(a, b); });
            break;
        }
        case WaitKind::EndOfFrame: endOfFrameWaits_.push_back({s.waitSerial, std::move(self)}); break;
        default: frameWaits_.push_back({s.waitSerial, std::move(self)}); break;
    }
}

void RoutineScheduler::Register(Behaviour& owner, const std::shared_ptr<RoutineState>& state) {
    state->started = true;
    state->owner = &owner;
    state->sequence = nextSequence_++;
    ++started_;
    owner.routines_.push_back(state);
}

Coroutine RoutineScheduler::Start(Behaviour& owner, const Routine& routine) {
    const auto& state = routine.State();
    if (!state) throw ArgumentError("StartCoroutine was given an empty routine.");
    if (state->started) throw NotSupported("A routine runs once; build a new one to run it again.");
    if (owner.IsDestroyed() || !owner.gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                            "' is inactive!",
                        &owner);
        // The routine is not marked started, so it can still be started once the object is active.
        return {};
    }
    auto keep = state;
    Register(owner, keep);
    Resume(*keep);
    return Coroutine(keep);
}

// Runs the child's first step inside the parent's own step. A child that finishes there without a
// stop lets the parent go on in the same frame.
bool RoutineScheduler::StartNested(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
    if (child->started) throw NotSupported("A routine runs once; build a new one to run it again.");
    auto keep = child;
    Register(*parent.owner, keep);
    keep->parent = &parent;
    parent.child = keep;
    parent.wait = WaitKind::Nested;
    ++parent.waitSerial;
    Resume(*keep);
    // A failed child ends its parent too. The parent is still running, so it can only be asked to
    // stop; Resume carries that out once the frame has suspended.
    if (keep->failed) parent.stopRequested = true;
    if (keep->finished) parent.child.reset();
    // A stop that reached the parent during the child's first step (its object deactivated, say)
    // must end the parent at this await, not after the rest of its step.
    if (parent.stopRequested) return true;
    if (keep->finished) {
        parent.wait = WaitKind::None;
        return false;
    }
    return true;
}

// Runs one step, up to the next wait or the end. The old wait is cleared first, so what the step
// leaves there belongs to the new one. Finish or Stop may release the state, so nothing touches it
// afterwards.
void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    state.frame.resume();
    state.running = false;
    if (state.frame.done()) {
        Finish(state);
    } else if (state.stopRequested) {
        Stop(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    // Erasing the owner's entry may drop the last other reference; this one keeps the state valid
    // to the end of the method.
    auto hold = state.shared_from_this();
    Behaviour* owner = state.owner;
    if (state.error) {
        state.failed = true;
        std::string where =
            owner ? " (routine of " + DemangledTypeName(*owner) + " on '" + owner->gameObject().name + "')" : "";
        Debug::LogError(DescribeExceptionPtr(state.error) + where, owner);
        state.error = nullptr;
    }
    // The heap entry of a stopped timed wait stays queued, so it is counted for PruneHeaps.
    if (state.wait == WaitKind::ScaledSeconds || state.wait == WaitKind::RealSeconds) ++staleTimed_;
    // Set before the frame is destroyed: destructors of the routine's locals may call Stop, which
    // then returns at once.
    state.finished = true;
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    if (state.frame) {
        state.frame.destroy();
        state.frame = {};
    }
    if (owner) {
        auto& list = owner->routines_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &state; }),
                   list.end());
    }
    state.owner = nullptr;
    ++ended_;

    RoutineState* parent = state.parent;
    state.parent = nullptr;
    if (!parent || parent->finished) return;
    parent->child.reset();
    // StartNested is still on the stack here and decides itself how the parent goes on.
    if (parent->running) return;  // the nested routine ended inside its parent's own step
    if (state.failed) {
        Stop(*parent);
    } else {
        Resume(*parent);
    }
}

// Ends a routine from outside. Cutting the parent links, the child's and its own, keeps Finish
// from resuming or stopping an awaiting routine.
void RoutineScheduler::Stop(RoutineState& state) {
    if (state.finished) return;
    // A frame must not be destroyed while it executes, so leave a request for Resume to act on
    // after the step.
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    if (state.child) {
        auto child = state.child;
        child->parent = nullptr;
        Stop(*child);
        state.child.reset();
    }
    state.parent = nullptr;
    state.error = nullptr;
    state.stopRequested = false;
    Finish(state);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.routines_.empty()) return;
    // Finish erases from the owner's list, so walk a copy.
    auto routines = owner.routines_;
    for (auto& s : routines) Stop(*s);
}

// Moves due waits to ready_. With `now` at 10.5, an entry due at 10.5000005 still passes because
// of the tolerance.
void RoutineScheduler::PopDue(std::vector<TimedEntry>& heap, double now, int64_t frame) {
    auto later = [](const auto& a, const auto& b) { return Later(a, b); };
    while (!heap.empty() && heap.front().due <= now + kWaitEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), later);
        TimedEntry entry = std::move(heap.back());
        heap.pop_back();
        if (!Current(*entry.state, entry.serial)) {
            if (staleTimed_ > 0) --staleTimed_;
            continue;
        }
        // A wait of 0 or less begun in this very frame resumes next frame at the earliest.
        if (entry.state->waitFrame >= frame) {
            // Set aside, since an entry pushed back now would still be due and be popped again
            // without end.
            notYet_.push_back(std::move(entry));
            continue;
        }
        ready_.push_back(std::move(entry.state));
    }
    for (auto& entry : notYet_) {
        heap.push_back(std::move(entry));
        std::push_heap(heap.begin(), heap.end(), later);
    }
    notYet_.clear();
}

void RoutineScheduler::ResumeReady() {
    if (ready_.empty()) return;
    std::sort(ready_.begin(), ready_.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
    auto batch = std::move(ready_);
    ready_.clear();
    for (auto& s : batch) {
        // An earlier routine of this batch may have stopped this one, or the object may be gone.
        if (s->finished || s->running) continue;
        Behaviour* owner = s->owner;
        if (!owner || owner->IsDestroyed() || !owner->gameObject().activeInHierarchy()) {
            Stop(*s);
            continue;
        }
        Resume(*s);
    }
    // Hand the emptied buffer back, so later frames need not allocate it anew.
    if (ready_.capacity() < batch.capacity()) {
        batch.clear();
        ready_.swap(batch);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const int64_t frame = Time::frameCount();
    PopDue(scaledHeap_, Time::timeAsDouble(), frame);
    PopDue(realHeap_, Time::realtimeSinceStartup(), frame);

    // Condition and next-frame waits are tested once a frame, from the frame after they began.
    const size_t count = frameWaits_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Moved out first because a predicate may start routines, whose waits can reallocate
        // frameWaits_.
        WaitEntry entry = std::move(frameWaits_[i]);
        RoutineState& s = *entry.state;
        if (!Current(s, entry.serial)) continue;
        bool ready = false;
        if (s.waitFrame < frame) {
            if (s.wait == WaitKind::NextFrame) {
                ready = true;
            } else {
                try {
                    bool holds = s.predicate ? s.predicate() : true;
                    // Until is ready when the predicate is true, While when it is false. An empty
                    // predicate counts as true, which ends an Until wait and prolongs a While
                    // wait.
                    ready = (s.wait == WaitKind::Until) == holds;
                } catch (...) {
                    // A throwing predicate counts as the routine's own failure: Finish logs it and
                    // stops an awaiting parent.
                    s.error = std::current_exception();
                    Finish(s);
                    continue;
                }
                if (!Current(s, entry.serial)) continue;  // the predicate ended its own routine
            }
        }
        if (ready) {
            ready_.push_back(std::move(entry.state));
        } else {
            frameWaits_[kept++] = std::move(entry);
        }
    }
    // Waits added by predicates during the loop lie past `count`; keep them for the next frame.
    for (size_t i = count; i < frameWaits_.size(); ++i) frameWaits_[kept++] = std::move(frameWaits_[i]);
    frameWaits_.resize(kept);

    ResumeReady();
    PruneHeaps();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const int64_t frame = Time::frameCount();
    const size_t count = endOfFrameWaits_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        WaitEntry entry = std::move(endOfFrameWaits_[i]);
        RoutineState& s = *entry.state;
        if (!Current(s, entry.serial)) continue;
        // Begun before this stage: resumes at the end of this frame; begun in it: at the next one.
        if (s.waitBeganAtEndOfFrame && s.waitFrame >= frame) {
            endOfFrameWaits_[kept++] = std::move(entry);
        } else {
            ready_.push_back(std::move(entry.state));
        }
    }
    for (size_t i = count; i < endOfFrameWaits_.size(); ++i) endOfFrameWaits_[kept++] = std::move(endOfFrameWaits_[i]);
    endOfFrameWaits_.resize(kept);
    ResumeReady();
}

void RoutineScheduler::PruneHeaps() {
    // Stopped routines leave their timed entries behind; rebuild once they are most of a heap.
    const size_t total = scaledHeap_.size() + realHeap_.size();
    // Small heaps are left alone, as their stale entries drop out when they fall due. With 80
    // entries in total, the rebuild happens from 40 stale ones on.
    if (total < 64 || staleTimed_ * 2 < total) return;
    auto later = [](const auto& a, const auto& b) { return Later(a, b); };
    for (auto* heap : {&scaledHeap_, &realHeap_}) {
        heap->erase(std::remove_if(heap->begin(), heap->end(),
                                   [](const TimedEntry& e) { return !Current(*e.state, e.serial); }),
                    heap->end());
        std::make_heap(heap->begin(), heap->end(), later);
    }
    staleTimed_ = 0;
}

}  // namespace engine
