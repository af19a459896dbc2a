/*
 * Runs the game world frame by frame: Step advances the time values, then takes scenes, fixed
 * steps, input, starts, updates, routines, layout and destruction in a fixed order. Behaviours
 * join the frame lists on registration, and their entries turn live once they are enabled and
 * started. SyncBehaviour turns changes of activity into Awake, OnEnable and OnDisable. Destruction
 * has two phases: marking takes effect at once, while freeing waits for the frame's end unless
 * DestroyNow is used. Callbacks can change the lists being walked, so loops use indexes or
 * snapshots, and removed components leave holes until CompactRegistries.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeName.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
Runtime*& CurrentRuntime() {
    static Runtime* current = nullptr;
    return current;
}

// Parents come before their children, which sets the order in which callbacks reach a tree.
void CollectPreOrder(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (const auto& child : root.children()) CollectPreOrder(*child, out);
}
}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

// The cap is raised to at least 1, as no fixed step would ever run with 0.
Runtime::Runtime(Options options) : clock_(std::move(options.clock)), maxFixedSteps_(std::max(1, options.maxFixedStepsPerFrame)) {
    if (!clock_) clock_ = Clock::SharedDevice();
    time_.fixedDeltaTime = options.fixedDeltaTime;
    realtimeOrigin_ = clock_->RealtimeSinceStartup();
    // Runtimes can nest: the previous one is remembered and restored when this one is destroyed.
    // This one becomes current before the scene system is built, so code run there can already
    // find it.
    previous_ = CurrentRuntime();
    CurrentRuntime() = this;
    scenes_ = std::make_unique<SceneSystem>(*this);
}

Runtime::~Runtime() {
    // Code run by the unloading may ask for the current runtime, so this one takes that place
    // meanwhile. If another was current, it becomes current again afterwards.
    Runtime* outer = CurrentRuntime();
    CurrentRuntime() = this;
    tearingDown_ = true;
    scenes_->UnloadEverything();
    scenes_.reset();
    CurrentRuntime() = (outer == this) ? previous_ : outer;
}

Runtime& Runtime::Current() {
    Runtime* r = CurrentRuntime();
    if (!r) throw InvalidOperation("No engine runtime is running.");
    return *r;
}

Runtime* Runtime::TryCurrent() { return CurrentRuntime(); }

Runtime::SystemId Runtime::AddSystem(SystemStage stage, std::function<void()> system) {
    SystemId id = nextSystemId_++;
    systems_[static_cast<int>(stage)].push_back({id, std::move(system)});
    return id;
}

void Runtime::RemoveSystem(SystemId id) {
    // Clears the function and leaves the entry for RunSystems to erase after its pass, so a system
    // may remove itself or another while the list is walked.
    for (auto& list : systems_)
        for (auto& s : list)
            if (s.id == id) s.run = nullptr;
}

void Runtime::RunSystems(SystemStage stage) {
    auto& list = systems_[static_cast<int>(stage)];
    // Systems added during the pass wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because the system may add others and reallocate the list, or clear its own
        // entry while it runs.
        auto run = list[i].run;
        if (!run) continue;
        try {
            run();
        } catch (...) {
            Debug::LogError(DescribeCurrentException());
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const System& s) { return !s.run; }), list.end());
}

void Runtime::Step(float unscaledDelta) {
    // Written as a negated comparison so that NaN fails it too and becomes 0.
    if (!(unscaledDelta >= 0.0f)) unscaledDelta = 0.0f;
    // The cap applies before the time scale: with a cap of 0.1 and a scale of 2, a stall of 3
    // seconds gives an unscaled delta of 0.1 and a delta of 0.2. realtimeSinceStartup is read from
    // the clock and not capped.
    time_.unscaledDeltaTime = std::min(unscaledDelta, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.frameCount += 1;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.realtimeSinceStartup = clock_->RealtimeSinceStartup() - realtimeOrigin_;

    // 0
    scenes_->ProcessPending();
    RunSystems(SystemStage::Completions);
    MainThread::Drain();
    // 1
    RunFixedSteps();
    // 2
    RunSystems(SystemStage::Input);
    // 3
    RunStarts();
    // Starts ran just before, so a behaviour started in this frame also gets its first Update in
    // it.
    RunFrameList(kUpdateList, &Behaviour::Update, "Update");
    // 4
    routines_.ResumeFrameWaits();
    loop_.Run(PlayerLoopTiming::Update);
    // 5
    RunSystems(SystemStage::Tweens);
    RunSystems(SystemStage::Animators);
    // 6
    RunFrameList(kLateUpdateList, &Behaviour::LateUpdate, "LateUpdate");
    loop_.Run(PlayerLoopTiming::LateUpdate);
    RunSystems(SystemStage::Layout);
    // 7
    inEndOfFrame_ = true;
    // An end-of-frame wait begun from here on is held until the next frame's end.
    routines_.ResumeEndOfFrameWaits();
    loop_.Run(PlayerLoopTiming::EndOfFrame);
    RunSystems(SystemStage::EndOfFrame);
    // Late in the frame, so objects destroyed during it stay in memory until its routines and
    // systems are done. Compaction follows, because freeing leaves the holes it closes.
    ProcessDestroys();
    CompactRegistries();
    inEndOfFrame_ = false;
}

// Turns the scaled frame time into whole fixed steps and carries the rest over: with a step of
// 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next frame.
void Runtime::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // The tolerance keeps a frame of exactly one step from missing it on rounding.
    while (fixedAccumulator_ + 1e-7 >= step && steps < maxFixedSteps_) {
        time_.inFixedStep = true;
        time_.fixedTime += step;
        RunFrameList(kFixedUpdateList, &Behaviour::FixedUpdate, "FixedUpdate");
        loop_.Run(PlayerLoopTiming::FixedUpdate);
        RunSystems(SystemStage::Physics);
        time_.inFixedStep = false;
        fixedAccumulator_ -= step;
        ++steps;
    }
    // After a long stall, drop what the cap left over instead of spiralling.
    if (steps == maxFixedSteps_ && fixedAccumulator_ > step) fixedAccumulator_ = 0.0;
}

// Entries added by a callback lie past `count` and wait for the next pass. The `live` flag is read
// just before the call, so a behaviour disabled by an earlier callback is skipped.
void Runtime::RunFrameList(FrameList list, void (Behaviour::*callback)(), const char* callbackName) {
    auto& entries = frameLists_[list];
    const size_t count = entries.size();
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < count; ++i) {
        // Behaviours live apart on the heap; fetch the next ones while this one runs.
        if (i + kAhead < count && entries[i + kAhead].behaviour) {
            const char* next = reinterpret_cast<const char*>(entries[i + kAhead].behaviour);
            __builtin_prefetch(next);
            __builtin_prefetch(next + sizeof(Behaviour));  // where the derived class's own fields begin
        }
        // Index each time: a callback may add behaviours and reallocate the list.
        if (!entries[i].live) continue;
        Behaviour* b = entries[i].behaviour;
        try {
            (b->*callback)();
        } catch (...) {
            LogCallbackError(*b, callbackName);
        }
    }
}

// Recomputes whether the frame lists may call this behaviour, after a change to the flags read
// here. A slot counts only when it points back at the behaviour, which has no entry in lists it
// did not join.
void Runtime::RefreshFrameEntries(Behaviour& b) {
    const bool live = b.enabledState_ && b.started_ && !b.IsDestroyed();
    for (int list = 0; list < kFrameListCount; ++list) {
        size_t index = b.frameListIndex_[list];
        if (index < frameLists_[list].size() && frameLists_[list][index].behaviour == &b) frameLists_[list][index].live = live;
    }
}

void Runtime::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Behaviours enabled by a Start below queue in the emptied list and wait for the next frame.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    const int64_t frame = time_.frameCount;
    for (auto& ref : batch) {
        Behaviour* b = ref.Get();
        if (!b || b->started_) continue;
        if (!b->enabledState_) {
            b->startQueued_ = false;  // queued again when it is next enabled
            continue;
        }
        // Start comes in a later frame than Awake: a behaviour awoken in frame 7 is put back in
        // frame 7 and started in frame 8. startQueued_ stays set, so SyncBehaviour does not queue
        // it twice.
        if (b->awakeFrame_ >= frame) {
            pendingStarts_.push_back(ref);
            continue;
        }
        b->started_ = true;
        b->startQueued_ = false;
        // Done before Start, so a behaviour whose Start throws is still updated.
        RefreshFrameEntries(*b);
        Invoke(*b, &Behaviour::Start, "Start");
    }
}

// Must run inside a catch block, since the description comes from rethrowing the current
// exception.
void Runtime::LogCallbackError(Behaviour& b, const char* callbackName) {
    Debug::LogError(fmt::format("{}\n  in {}.{} on '{}'", DescribeCurrentException(), DemangledTypeName(b), callbackName,
                                b.gameObject().name),
                    &b);
}

// Catches and logs, so an exception in one behaviour does not break off the caller's loop or state
// change.
void Runtime::Invoke(Behaviour& b, void (Behaviour::*callback)(), const char* callbackName) {
    try {
        (b.*callback)();
    } catch (...) {
        LogCallbackError(b, callbackName);
    }
}

void Runtime::InvokeBool(Behaviour& b, void (Behaviour::*callback)(bool), bool value, const char* callbackName) {
    try {
        (b.*callback)(value);
    } catch (...) {
        LogCallbackError(b, callbackName);
    }
}

// Stores each list position in the component itself, so unregistering needs no search.
void Runtime::RegisterComponent(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    if (auto* b = component.AsBehaviour()) {
        b->behaviourIndex_ = behaviours_.size();
        behaviours_.push_back(b);
        static constexpr uint8_t bits[kFrameListCount] = {Behaviour::kUpdate, Behaviour::kLateUpdate, Behaviour::kFixedUpdate};
        for (int list = 0; list < kFrameListCount; ++list) {
            if (!(b->frameCallbacks_ & bits[list])) continue;
            b->frameListIndex_[list] = frameLists_[list].size();
            // Not live yet: RefreshFrameEntries switches the entry on once the behaviour is
            // enabled and started.
            frameLists_[list].push_back({b, false});
        }
    }
}

void Runtime::UnregisterComponent(Component& component) {
    if (component.registryIndex_ < components_.size() && components_[component.registryIndex_] == &component) {
        // A hole instead of an erase, which would shift the stored indexes of the components
        // behind it.
        components_[component.registryIndex_] = nullptr;
        ++componentHoles_;
    }
}

// Called from ~Behaviour, while the object is still a Behaviour (the component base's destructor
// would be too late to tell).
void Runtime::UnregisterBehaviour(Behaviour& b) {
    if (b.behaviourIndex_ < behaviours_.size() && behaviours_[b.behaviourIndex_] == &b) {
        behaviours_[b.behaviourIndex_] = nullptr;
        ++behaviourHoles_;
    }
    for (int list = 0; list < kFrameListCount; ++list) {
        size_t index = b.frameListIndex_[list];
        if (index < frameLists_[list].size() && frameLists_[list][index].behaviour == &b) {
            // RunFrameList skips the emptied entry, and the positions after it stay put, so this
            // may happen in the middle of a pass.
            frameLists_[list][index] = {nullptr, false};
            ++frameListHoles_[list];
        }
    }
    // Routine states hold a plain pointer to their owner, so they must end before the behaviour is
    // gone.
    routines_.StopAll(b);
}

// Closes the holes in place and rewrites the stored indexes. Positions shift, so it must not run
// while one of these lists is being walked.
void Runtime::CompactRegistries() {
    if (componentHoles_ > 0) {
        size_t n = 0;
        for (Component* c : components_)
            if (c) {
                c->registryIndex_ = n;
                components_[n++] = c;
            }
        components_.resize(n);
        componentHoles_ = 0;
    }
    if (behaviourHoles_ > 0) {
        size_t n = 0;
        for (Behaviour* b : behaviours_)
            if (b) {
                b->behaviourIndex_ = n;
                behaviours_[n++] = b;
            }
        behaviours_.resize(n);
        behaviourHoles_ = 0;
    }
    for (int list = 0; list < kFrameListCount; ++list) {
        if (frameListHoles_[list] == 0) continue;
        auto& entries = frameLists_[list];
        size_t n = 0;
        for (const FrameEntry& e : entries)
            if (e.behaviour) {
                e.behaviour->frameListIndex_[list] = n;
                entries[n++] = e;
            }
        entries.resize(n);
        frameListHoles_[list] = 0;
    }
}

// With includeInactive, inactive objects pass, but destroyed ones and those without a scene still
// do not.
bool Runtime::Findable(const Component& c, bool includeInactive) {
    const GameObject& go = c.gameObject();
    if (go.IsDestroyed()) return false;
    if (!includeInactive && !go.activeInHierarchy()) return false;
    return go.scene() != nullptr;
}

// Brings a behaviour in line with its object's activity and its own enabled_ flag. enabledState_
// records what the callbacks were last told and changes before the call, so a nested call from
// inside a callback does not repeat it. Nothing happens while suspendDepth_ is above 0.
void Runtime::SyncBehaviour(Behaviour& b) {
    if (suspendDepth_ > 0 || b.IsDestroyed()) return;
    Ref<Behaviour> self(b);
    GameObject& go = b.gameObject();
    if (!go.activeInHierarchy()) {
        if (b.enabledState_) {
            b.enabledState_ = false;
            RefreshFrameEntries(b);
            Invoke(b, &Behaviour::OnDisable, "OnDisable");
        }
        return;
    }
    // Awake runs once, and also for a disabled behaviour, as long as its object is active.
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awakeFrame_ = time_.frameCount;
        Invoke(b, &Behaviour::Awake, "Awake");
        // Awake may have destroyed the behaviour or deactivated its object.
        if (!self || !go.activeInHierarchy()) return;
    }
    // Read after Awake, so an Awake that disables its own behaviour gets no OnEnable.
    const bool wanted = b.enabled_;
    if (wanted && !b.enabledState_) {
        b.enabledState_ = true;
        RefreshFrameEntries(b);
        // A behaviour disabled and enabled again before RunStarts reaches it keeps its one place
        // in the queue.
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            pendingStarts_.push_back(self);
        }
        Invoke(b, &Behaviour::OnEnable, "OnEnable");
    } else if (!wanted && b.enabledState_) {
        b.enabledState_ = false;
        RefreshFrameEntries(b);
        Invoke(b, &Behaviour::OnDisable, "OnDisable");
    }
}

void Runtime::ActivateTree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectPreOrder(root, objects);
    // References rather than pointers, because a callback of one behaviour may destroy a later
    // one.
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* go : objects)
        for (const auto& c : go->components())
            if (auto* b = c->AsBehaviour()) behaviours.emplace_back(b);
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get()) SyncBehaviour(*b);
}

void Runtime::OnActiveChanged(GameObject& root, const std::vector<GameObject*>& changed) {
    // Flags are already set for the whole subtree; callbacks run over a snapshot, and each one checks
    // the current state, so changes made inside them win.
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* go : changed)
        for (const auto& c : go->components())
            if (auto* b = c->AsBehaviour()) behaviours.emplace_back(b);
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Routines end before OnDisable is called, and by the object's inactivity alone:
        // SyncBehaviour, which also acts on enabled_, stops none.
        if (!b->gameObject().activeInHierarchy()) routines_.StopAll(*b);
        SyncBehaviour(*b);
    }
}

GameObject& Runtime::CreateRoot(std::string name) {
    // While a scene is being built, new roots belong to it and not to the active scene.
    Scene* scene = scenes_->BuildingScene();
    if (!scene) scene = &scenes_->GetActiveScene();
    return scene->CreateGameObject(std::move(name));
}

// First phase of destruction: routines and frame callbacks cease at once, while the memory stays
// until FinalizeDestroy.
void Runtime::MarkComponent(Component& component) {
    if (component.IsDestroyed()) return;
    // Marked before the refresh below, which reads the mark.
    component.MarkDestroyed();
    if (auto* b = component.AsBehaviour()) {
        routines_.StopAll(*b);
        RefreshFrameEntries(*b);
    }
}

void Runtime::MarkTree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectPreOrder(root, objects);
    for (GameObject* go : objects) {
        for (const auto& c : go->components()) MarkComponent(*c);
        go->MarkDestroyed();
    }
}

void Runtime::RequestDestroy(Object* object, float delaySeconds) {
    // A second request for an object already marked does nothing.
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        // The delay runs in scaled time, and the object is not marked before it is due: requested
        // at 4.0 with a delay of 1.5, it stays in use until the first frame end at 5.5 or later.
        delayedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
        return;
    }
    if (auto* go = object->AsGameObject()) {
        MarkTree(*go);
    } else if (auto* c = object->AsComponent()) {
        if (c->AsTransform()) {
            Debug::LogError("Destroying a transform is not allowed; destroy its game object instead.", c);
            return;
        }
        MarkComponent(*c);
    } else {
        object->MarkDestroyed();
    }
    pendingDestroys_.push_back({object, object->InstanceSlot(), object->InstanceGeneration()});
}

// Second phase: OnDisable for the whole tree, then OnDestroy, then release, so an OnDestroy still
// finds the tree's other components in memory. Behaviours that never awoke get no OnDestroy.
void Runtime::FinalizeDestroy(Object* object) {
    if (auto* go = object->AsGameObject()) {
        std::vector<GameObject*> objects;
        CollectPreOrder(*go, objects);
        std::vector<Behaviour*> behaviours;
        for (GameObject* o : objects)
            for (const auto& c : o->components())
                if (auto* b = c->AsBehaviour()) behaviours.push_back(b);
        for (Behaviour* b : behaviours)
            if (b->enabledState_) {
                b->enabledState_ = false;
                Invoke(*b, &Behaviour::OnDisable, "OnDisable");
            }
        for (Behaviour* b : behaviours)
            if (b->awoken_) Invoke(*b, &Behaviour::OnDestroy, "OnDestroy");
        go->DetachFromOwner().reset();
    } else if (auto* c = object->AsComponent()) {
        if (auto* b = c->AsBehaviour()) {
            if (b->enabledState_) {
                b->enabledState_ = false;
                Invoke(*b, &Behaviour::OnDisable, "OnDisable");
            }
            if (b->awoken_) Invoke(*b, &Behaviour::OnDestroy, "OnDestroy");
        }
        auto& list = c->gameObject().components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Taken out of the list first, so the destructor runs at the end of this block, when
            // the list no longer holds the component.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
    }
}

void Runtime::DestroyNow(Object* object) {
    if (!object) return;
    // An object marked by an earlier request is freed now without marking it again; its queued
    // entry then fails the IsLive check in ProcessDestroys.
    const bool wasMarked = object->IsDestroyed();
    if (!wasMarked) {
        if (auto* go = object->AsGameObject()) {
            MarkTree(*go);
        } else if (auto* c = object->AsComponent()) {
            MarkComponent(*c);
        }
    }
    FinalizeDestroy(object);
}

void Runtime::DestroyTreeNow(GameObject& root) { DestroyNow(&root); }

void Runtime::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        auto delayed = std::move(delayedDestroys_);
        delayedDestroys_.clear();
        for (auto& d : delayed) {
            Object* o = d.object.Get();
            if (!o) continue;
            if (time_.time + 1e-6 >= d.due) {
                // A delay of 0 marks and queues the object, so the loop below finalises it in this
                // same frame.
                RequestDestroy(o, 0.0f);
            } else {
                delayedDestroys_.push_back(d);
            }
        }
    }
    // Destroy callbacks may destroy more; keep going until nothing is left for this frame.
    while (!pendingDestroys_.empty()) {
        // A queued pointer may already be freed, by DestroyNow in a callback for example, so its
        // slot and generation are checked before it is used.
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& p : batch)
            if (Object::IsLive(p.slot, p.generation)) FinalizeDestroy(p.object);
    }
}

// Works over a snapshot, as callbacks may create or destroy behaviours; those created meanwhile
// are not called.
void Runtime::ForEachLiveBehaviour(void (Behaviour::*callback)(), const char* callbackName) {
    std::vector<Ref<Behaviour>> live;
    for (Behaviour* b : behaviours_)
        if (b && !b->IsDestroyed() && b->awoken_) live.emplace_back(b);
    for (auto& ref : live)
        if (Behaviour* b = ref.Get()) Invoke(*b, callback, callbackName);
}

void Runtime::Pause(bool paused) {
    std::vector<Ref<Behaviour>> live;
    for (Behaviour* b : behaviours_)
        if (b && !b->IsDestroyed() && b->awoken_) live.emplace_back(b);
    for (auto& ref : live)
        if (Behaviour* b = ref.Get()) InvokeBool(*b, &Behaviour::OnApplicationPause, paused, "OnApplicationPause");
    // A copy, so a hook may change the listener list while it is walked.
    auto listeners = pauseListeners_;
    for (auto& hook : listeners)
        if (hook) hook(paused);
    // The last good copy of the save is taken whenever the game may be killed in the background.
    if (paused) PlayerPrefs::Backup();
}

void Runtime::Focus(bool focused) {
    std::vector<Ref<Behaviour>> live;
    for (Behaviour* b : behaviours_)
        if (b && !b->IsDestroyed() && b->awoken_) live.emplace_back(b);
    for (auto& ref : live)
        if (Behaviour* b = ref.Get()) InvokeBool(*b, &Behaviour::OnApplicationFocus, focused, "OnApplicationFocus");
}

// Listeners run after the behaviours and saving comes last, so preference changes made by either
// are still written. A listener that throws is logged and the rest go on.
void Runtime::Quit() {
    ForEachLiveBehaviour(&Behaviour::OnApplicationQuit, "OnApplicationQuit");
    auto listeners = quittingListeners_;
    for (auto& l : listeners) {
        try {
            if (l) l();
        } catch (...) {
            Debug::LogError(DescribeCurrentException());
        }
    }
    PlayerPrefs::Save();
    PlayerPrefs::Backup();
}

}  // namespace engine
