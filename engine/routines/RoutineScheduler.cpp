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

void BeginWait(RoutineHandle h, WaitKind kind) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.waitFrame = Time::frameCount();
    s.waitBeganAtEndOfFrame = Runtime::Current().InEndOfFrame();
}
}  // namespace

void WaitForSeconds::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::ScaledSeconds);
    h.promise().state->waitStart = Time::timeAsDouble();
    h.promise().state->waitSeconds = seconds;
}

void WaitForSecondsRealtime::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::RealSeconds);
    h.promise().state->waitStart = Time::realtimeSinceStartup();
    h.promise().state->waitSeconds = seconds;
}

void NextFrame::await_suspend(RoutineHandle h) const { BeginWait(h, WaitKind::NextFrame); }
void WaitForEndOfFrame::await_suspend(RoutineHandle h) const { BeginWait(h, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::Until);
    h.promise().state->predicate = predicate;
}

void WaitWhile::await_suspend(RoutineHandle h) const {
    BeginWait(h, WaitKind::While);
    h.promise().state->predicate = predicate;
}

bool NestedRoutineAwaiter::await_suspend(RoutineHandle parent) {
    if (!child) throw ArgumentError("Awaited an empty routine.");
    return Scheduler().StartNested(*parent.promise().state, child);
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed with their states; drop owner links first so nothing calls back.
    for (auto& s : active_) {
        s->owner = nullptr;
        s->finished = true;
    }
}

void RoutineScheduler::Register(Behaviour& owner, const std::shared_ptr<RoutineState>& state) {
    state->started = true;
    state->owner = &owner;
    active_.push_back(state);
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
        return {};
    }
    auto keep = state;
    Register(owner, keep);
    Resume(*keep);
    return Coroutine(keep);
}

bool RoutineScheduler::StartNested(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
    if (child->started) throw NotSupported("A routine runs once; build a new one to run it again.");
    auto keep = child;
    Register(*parent.owner, keep);
    keep->parent = &parent;
    parent.child = keep;
    parent.wait = WaitKind::Nested;
    Resume(*keep);
    if (keep->failed) {
        parent.stopRequested = true;
        return true;
    }
    if (keep->finished) {
        parent.child.reset();
        parent.wait = WaitKind::None;
        return false;
    }
    return true;
}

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
    std::shared_ptr<RoutineState> hold = state.parent ? state.parent->child : nullptr;  // keeps state alive
    Behaviour* owner = state.owner;
    if (state.error) {
        state.failed = true;
        std::string where = owner ? " (routine of " + DemangledTypeName(*owner) + " on '" + owner->gameObject().name + "')" : "";
        Debug::LogError(DescribeExceptionPtr(state.error) + where, owner);
        state.error = nullptr;
    }
    state.finished = true;
    state.wait = WaitKind::None;
    if (state.frame) {
        state.frame.destroy();
        state.frame = {};
    }
    if (owner) {
        auto& list = owner->routines_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &state; }), list.end());
    }
    state.owner = nullptr;
    ++ended_;

    RoutineState* parent = state.parent;
    state.parent = nullptr;
    if (!parent || parent->finished) return;
    parent->child.reset();
    if (parent->running) return;  // the nested routine ended inside its parent's own step
    if (state.failed) {
        Stop(*parent);
    } else {
        Resume(*parent);
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.finished) return;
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
    auto routines = owner.routines_;
    for (auto& s : routines) Stop(*s);
}

void RoutineScheduler::ResumeFrameWaits() {
    const int64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::realtimeSinceStartup();
    const size_t count = active_.size();
    ++passDepth_;
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = active_[i].get();
        if (s->finished || s->running || s->waitFrame >= frame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::ScaledSeconds: ready = now - s->waitStart + kWaitEpsilon >= s->waitSeconds; break;
            case WaitKind::RealSeconds: ready = realNow - s->waitStart + kWaitEpsilon >= s->waitSeconds; break;
            case WaitKind::Until:
            case WaitKind::While: {
                auto keep = active_[i];
                try {
                    bool holds = s->predicate ? s->predicate() : true;
                    ready = (s->wait == WaitKind::Until) == holds;
                } catch (...) {
                    s->error = std::current_exception();
                    Finish(*s);
                    continue;
                }
                if (s->finished) continue;  // the predicate stopped its own routine
                break;
            }
            default: continue;
        }
        if (!ready) continue;
        Behaviour* owner = s->owner;
        if (!owner || owner->IsDestroyed() || !owner->gameObject().activeInHierarchy()) {
            Stop(*s);
            continue;
        }
        auto keep = active_[i];
        Resume(*keep);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const int64_t frame = Time::frameCount();
    const size_t count = active_.size();
    ++passDepth_;
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = active_[i].get();
        if (s->finished || s->running || s->wait != WaitKind::EndOfFrame) continue;
        if (s->waitBeganAtEndOfFrame && s->waitFrame >= frame) continue;
        auto keep = active_[i];
        Resume(*keep);
    }
    --passDepth_;
    Compact();
}

size_t RoutineScheduler::PendingCount() const { return active_.size() - ended_; }

void RoutineScheduler::Compact() {
    if (passDepth_ > 0 || ended_ == 0) return;
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& s) { return s->finished; }), active_.end());
    ended_ = 0;
}

}  // namespace engine
