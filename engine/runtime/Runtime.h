#pragma once
// The engine's frame loop and object model state. One runtime is current at a time (the host's, or a
// test world's); the static facades (Time, SceneManager, ...) read it.
//
// Frame order:
//  0 completions (scene loads and unloads, HTTP results, the main-thread queue)
//  1 fixed steps: FixedUpdate, fixed-stage tasks, physics
//  2 input
//  3 pending Starts, then Update in creation order
//  4 routine resumption, then update-stage tasks
//  5 tweens, animators
//  6 LateUpdate, late-stage tasks, UI layout
//  7 end of frame: end-of-frame waits and tasks, deferred destroys
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/PlayerLoop.h"
#include "engine/time/Time.h"

namespace engine {

class Clock;

// Where later engine layers hook into the frame.
enum class SystemStage : uint8_t { Completions, Physics, Input, Tweens, Animators, Layout, EndOfFrame };
constexpr int kSystemStageCount = 7;

class Runtime {
public:
    struct Options {
        std::shared_ptr<Clock> clock;  // null: the device clock
        float fixedDeltaTime = 0.02f;
        int maxFixedStepsPerFrame = 8;
    };

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Runs one frame whose unscaled length is `unscaledDelta` seconds.
    void Step(float unscaledDelta);

    // Application events: every live behaviour hears them.
    void Pause(bool paused);
    void Focus(bool focused);
    // A clean quit: quit callbacks, quitting listeners, then the preference store is flushed.
    void Quit();

    TimeState& TimeValues() { return time_; }
    const Clock& GetClock() const { return *clock_; }
    double RealtimeOrigin() const { return realtimeOrigin_; }
    RoutineScheduler& Routines() { return routines_; }
    PlayerLoop& Loop() { return loop_; }
    SceneSystem& Scenes() { return *scenes_; }
    bool InEndOfFrame() const { return inEndOfFrame_; }

    using SystemId = uint64_t;
    SystemId AddSystem(SystemStage stage, std::function<void()> system);
    void RemoveSystem(SystemId id);

    // While suspended (a scene or prefab build), new components get no callbacks until ActivateTree.
    bool CallbacksSuspended() const { return suspendDepth_ > 0; }
    class SuspendScope {
    public:
        explicit SuspendScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.suspendDepth_; }
        ~SuspendScope() { --runtime_.suspendDepth_; }
        SuspendScope(const SuspendScope&) = delete;
        SuspendScope& operator=(const SuspendScope&) = delete;

    private:
        Runtime& runtime_;
    };
    // Runs Awake/OnEnable over a finished tree in pre-order.
    void ActivateTree(GameObject& root);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->IsDestroyed() || !Findable(*c, includeInactive)) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || c->IsDestroyed() || !Findable(*c, includeInactive)) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }

    // Used by the object model.
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void UnregisterBehaviour(Behaviour& behaviour);
    void SyncBehaviour(Behaviour& behaviour);
    void OnActiveChanged(GameObject& root, const std::vector<GameObject*>& changed);
    void RequestDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    // Destroys a whole tree at once with its callbacks (scene unloads).
    void DestroyTreeNow(GameObject& root);
    GameObject& CreateRoot(std::string name);

    std::vector<std::function<void()>>& QuittingListeners() { return quittingListeners_; }
    std::vector<std::function<void(bool)>>& PauseListeners() { return pauseListeners_; }

private:
    struct PendingDestroy {
        Object* object;
        uint32_t slot;
        uint32_t generation;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    struct FrameEntry {
        Behaviour* behaviour;
        bool live;  // enabled, started and not destroyed: the loop reads only this compact list
    };
    enum FrameList { kUpdateList, kLateUpdateList, kFixedUpdateList, kFrameListCount };

    struct System {
        SystemId id;
        std::function<void()> run;
    };

    static bool Findable(const Component& c, bool includeInactive);
    void Invoke(Behaviour& b, void (Behaviour::*callback)(), const char* callbackName);
    void InvokeBool(Behaviour& b, void (Behaviour::*callback)(bool), bool value, const char* callbackName);
    void LogCallbackError(Behaviour& b, const char* callbackName);
    void RunSystems(SystemStage stage);
    void RunFrameList(FrameList list, void (Behaviour::*callback)(), const char* callbackName);
    void RefreshFrameEntries(Behaviour& b);
    void RunFixedSteps();
    void RunStarts();
    void ForEachLiveBehaviour(void (Behaviour::*callback)(), const char* callbackName);
    void MarkTree(GameObject& root);
    void MarkComponent(Component& component);
    void FinalizeDestroy(Object* object);
    void ProcessDestroys();
    void CompactRegistries();

    std::shared_ptr<Clock> clock_;
    double realtimeOrigin_ = 0.0;
    int maxFixedSteps_ = 8;
    double fixedAccumulator_ = 0.0;
    TimeState time_;
    RoutineScheduler routines_;
    PlayerLoop loop_;
    std::unique_ptr<SceneSystem> scenes_;
    std::vector<System> systems_[kSystemStageCount];
    SystemId nextSystemId_ = 1;

    std::vector<Component*> components_;
    std::vector<Behaviour*> behaviours_;
    size_t componentHoles_ = 0;
    size_t behaviourHoles_ = 0;
    std::vector<FrameEntry> frameLists_[kFrameListCount];
    size_t frameListHoles_[kFrameListCount] = {0, 0, 0};
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::function<void()>> quittingListeners_;
    std::vector<std::function<void(bool)>> pauseListeners_;
    int suspendDepth_ = 0;
    bool inEndOfFrame_ = false;
    bool tearingDown_ = false;
    Runtime* previous_ = nullptr;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
