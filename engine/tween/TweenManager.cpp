/*
 * Owns the root tweens of one runtime, steps them, and resolves handles through a slot table
 * shared by all managers. Adopt gives a core its slot, Update advances it, and killing it frees
 * the slot at once, so its handles go dead. The core itself stays in memory until Compact runs at
 * the end of an Update pass. That split lets callbacks kill tweens, even the running one, while
 * the list is being walked.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {

// The generation rises on adoption and again on release. A handle made at generation 1 therefore
// fails once the slot is released (2) and still fails when it is reused (3).
struct Slot {
    TweenCore* core = nullptr;
    uint32_t generation = 0;
};

// Slot 0 is never handed out, so a default handle never resolves.
struct SlotTable {
    // The 1 is a size: it creates a single empty entry, the reserved slot 0.
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

struct Known {
    const Runtime* runtime;
    // Weak, so this list does not keep a manager alive after its runtime has gone.
    std::weak_ptr<TweenManager> manager;
};

std::vector<Known>& KnownManagers() {
    static std::vector<Known> known;
    return known;
}

}  // namespace

TweenManager::~TweenManager() {
    // The tweens go with their runtime; nothing is called back.
    for (auto& core : roots_)
        if (core) MarkKilled(*core);
}

TweenManager& TweenManager::Current() {
    Runtime& runtime = Runtime::Current();
    auto& known = KnownManagers();
    std::erase_if(known, [](const Known& k) { return k.manager.expired(); });
    for (const auto& k : known)
        if (k.runtime == &runtime)
            if (auto m = k.manager.lock()) return *m;
    // The frame systems own the manager, so it goes away with its runtime.
    auto manager = std::make_shared<TweenManager>();
    // This lambda holds the owning pointer. The fixed-step one below takes only a weak pointer, so
    // it does not prolong the manager's life.
    runtime.AddSystem(SystemStage::Tweens, [manager] { manager->Update(false); });
    std::weak_ptr<TweenManager> weak = manager;
    runtime.Loop().Add(PlayerLoopTiming::FixedUpdate, [weak] {
        auto m = weak.lock();
        if (!m) return false;
        m->Update(true);
        return true;
    });
    known.push_back({&runtime, manager});
    return *manager;
}

Tween TweenManager::Adopt(std::unique_ptr<TweenCore> core) {
    auto& table = Slots();
    uint32_t slot;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& entry = table.slots[slot];
    entry.core = core.get();
    entry.generation += 1;
    core->slot = slot;
    core->generation = entry.generation;
    core->manager = this;
    // Update skips a tween until the frame number changes, so setters chained onto the new handle
    // take effect before it starts.
    core->createdFrame = Time::frameCount();
    Tween handle = HandleOf(*core);
    roots_.push_back(std::move(core));
    return handle;
}

// Leaves a null entry rather than erasing, which keeps the indices of a running Update pass valid.
// The slot is not touched, so existing handles still resolve to the core under its new owner.
std::unique_ptr<TweenCore> TweenManager::Detach(TweenCore& core) {
    for (size_t i = roots_.size(); i-- > 0;)
        if (roots_[i].get() == &core) return std::move(roots_[i]);  // the hole is compacted later
    return nullptr;
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) {
    auto& table = Slots();
    if (slot == 0 || slot >= table.slots.size()) return nullptr;
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.core : nullptr;
}

Tween TweenManager::HandleOf(const TweenCore& core) {
    Tween handle;
    handle.slot_ = core.slot;
    handle.generation_ = core.generation;
    return handle;
}

void TweenManager::ReleaseSlot(TweenCore& core) {
    auto& table = Slots();
    if (core.slot == 0 || core.slot >= table.slots.size()) return;
    Slot& entry = table.slots[core.slot];
    // Only the core registered in the slot may free it; anything else would cut off another
    // tween's handles.
    if (entry.core != &core) return;
    entry.core = nullptr;
    entry.generation += 1;  // old handles stop resolving at once
    table.free.push_back(core.slot);
    core.slot = 0;
}

// Kills without callbacks. Children of a sequence are marked too, since their handles have slots
// of their own that must stop resolving.
void TweenManager::MarkKilled(TweenCore& core) {
    if (core.killed) return;
    core.killed = true;
    ReleaseSlot(core);
    if (core.IsSequence()) static_cast<SequenceCore&>(core).ForEachChild([](TweenCore& child) { MarkKilled(child); });
}

void TweenManager::KillSilently(TweenCore& core) { MarkKilled(core); }

void TweenManager::KillCore(TweenCore& core, bool complete) {
    if (core.killed || core.parent) return;
    if (core.TargetLost()) {
        MarkKilled(core);
        return;
    }
    if (complete && !core.Endless()) {
        // On first reaching the end, GoTo calls KillCore again, which runs onKill; the check below
        // then stops it from running twice. If the tween had already completed, for example when
        // killed from its own onComplete, GoTo returns with it alive and the kill goes on here.
        core.GoTo(core.Span());  // the end of a root tween comes back here to kill it
        if (core.killed) return;
    }
    // Marked before onKill runs, so a Kill on the same handle inside the callback finds nothing.
    // The core is still in memory, as only Compact frees it.
    MarkKilled(core);
    if (core.onKill) {
        TweenCallback call = core.onKill;
        try {
            call();
        } catch (...) {
            Debug::LogError(DescribeCurrentException());
        }
    }
}

// Runs as two separate passes: the fixed one moves only Fixed tweens, the other moves Normal and
// Unscaled ones, so no tween is stepped by both.
void TweenManager::Update(bool fixedPass) {
    if (roots_.empty()) return;
    const int64_t frame = Time::frameCount();
    const double scaled = fixedPass ? Time::fixedDeltaTime() : Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made during the pass sit beyond `count` and wait for the next frame.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each time, because a callback may add tweens and make roots_
        // reallocate. The raw pointer survives that, since only the owning pointers move.
        TweenCore* core = roots_[i].get();
        if (!core || core->killed || core->paused) continue;
        if ((core->updateType == UpdateType::Fixed) != fixedPass) continue;
        if (core->createdFrame == frame) continue;
        double dt = core->updateType == UpdateType::Unscaled ? unscaled : scaled;
        core->GoTo(core->elapsed + dt);
    }
    Compact();
}

// Only here, at the end of a pass: a tween killed from inside a callback may still be on the stack.
void TweenManager::Compact() {
    std::erase_if(roots_, [](const std::unique_ptr<TweenCore>& core) { return !core || core->killed; });
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    // Gather first: the kill callbacks may start or kill tweens.
    std::vector<Tween> victims;
    // Handles are stored rather than pointers: a victim already killed by an earlier callback no
    // longer resolves and is not counted. Only roots are searched, so children of a sequence are
    // not matched by themselves.
    for (auto& core : roots_)
        if (core && !core->killed && match(*core)) victims.push_back(HandleOf(*core));
    int affected = 0;
    for (const Tween& victim : victims)
        if (TweenCore* core = Resolve(victim.slot_, victim.generation_)) {
            KillCore(*core, complete);
            ++affected;
        }
    return affected;
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    return KillMatching([&](const TweenCore& c) { return c.bound && c.target.Get() == &target; }, complete);
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    // An unset id is what tweens start with, so matching on it would kill every root that was
    // never given one.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return KillMatching([&](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

// Looks at roots only: a sequence's child bound to the target does not count.
bool TweenManager::IsTweening(const Object& target) const {
    for (const auto& core : roots_)
        if (core && !core->killed && core->bound && core->target.Get() == &target) return true;
    return false;
}

// Paused tweens count, killed ones awaiting Compact do not, and a sequence counts as one whatever
// it holds.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(), [](const auto& c) { return c && !c->killed; }));
}

}  // namespace engine
