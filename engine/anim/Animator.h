#pragma once
// Runs a controller's state machine on an object, once a frame at the animator stage (after the
// routines and tweens): state time, events, transitions, state behaviours. Without a controller, the
// animator can be given states directly (AddState), on one layer.
//
// Timing rules:
// - Play jumps at once; CrossFade starts a blend that ends after its duration of animator time
//   (scaled time times `speed`, or unscaled time in UnscaledTime mode). During a cross-fade the source
//   state stays the current state: GetCurrentAnimatorStateInfo and GetCurrentAnimatorClipInfo report
//   it until the blend ends, and the destination is the "next" state. A cross-fade started during
//   another makes that one's destination the source.
// - A state advances by the frame's animator time times its speed (times its speed parameter).
//   Events fire when the clip time passes them (each loop again for a looping clip; at the very
//   start on a state's first advance), in the source and the destination of a cross-fade alike.
// - Transitions are tested after the advance, while the layer is not blending: any-state ones first,
//   then the current state's, in order; at most one starts per layer and update. An exit time below 1
//   on a looping state is met once per loop; otherwise once the normalised time has reached it.
//   Triggers stay set until a transition that tests them starts.
// - The animator keeps its state while disabled or inactive; Rebind returns it to the defaults.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorClipInfo.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    // The CRC-32 of the text, as an int; states and parameters are found by it too.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Binds the controller and starts from its defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    // Adds a state to the animator's own one-layer controller; the first becomes the current state.
    // Not for an animator that plays a controller from content (InvalidOperation).
    void AddState(std::string stateName, AnimationClip clip);

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layerIndex) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    // Parameters by name or hash. An unknown parameter, or one of another type, logs a warning.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    int parameterCount() const { return static_cast<int>(parameters_.size()); }

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Jumps to the state (found by name, "Layer.State" path or hash; layer -1: the first layer that
    // has it), ending any blend. With the default time a state that is already current keeps its time;
    // otherwise it starts at the normalised time given (0 by default). Unknown states log a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    // A blend lasting `normalizedTransitionDuration` lengths of the current state.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateHashName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // A blend lasting `fixedTransitionDuration` seconds; 0 or less jumps. The offset is in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // The source state during a blend. An invalid layer gives an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    // The current state's clip (the source's during a blend), empty without one.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;
    bool HasState(int layerIndex, int stateId) const;

    // Back to the controller's defaults: default states at time 0, parameter defaults, layer weights.
    void Rebind();
    // Advances by `deltaTime` seconds as one update of the frame loop would (it calls this itself).
    void Advance(float deltaTime);

    // Handlers of animation events by function name, for components of the object. A handler is
    // skipped once its owner is gone.
    void AddEventHandler(Component& owner, std::string functionName,
                         std::function<void(const AnimationEvent&)> handler);
    void AddEventHandler(Component& owner, std::string functionName, std::function<void()> handler);
    void RemoveEventHandlers(const Component& owner);
    // Calls the handlers of the event's function now, as a clip would; a warning when none listens.
    void FireEvent(const AnimationEvent& animationEvent);
    void FireEvent(std::string_view functionName);

    // Attaches a behaviour to a state of a layer; returns false when the state is unknown.
    bool AddStateBehaviour(int layerIndex, std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_)
            for (const auto& slot : layer.states)
                for (const auto& b : slot.behaviours)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : layers_)
            for (const auto& slot : layer.states)
                for (const auto& b : slot.behaviours)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    void Awake() override;

private:
    // A transition with its names looked up once: the destination slot and, per condition, the
    // parameter it reads; -1 where the name matches nothing.
    struct ResolvedTransition {
        const AnimatorStateTransition* def = nullptr;
        int destination = -1;
        std::vector<int> conditions;
        std::vector<int> triggers;  // the trigger parameters a start consumes
    };
    struct StateSlot {
        const AnimatorState* def = nullptr;
        int shortHash = 0;
        int fullHash = 0;
        int tagHash = 0;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        // The speed parameter's index: -1 none; kSpeedByName when it is not a float parameter, so
        // the by-name read warns as before.
        int speedParameter = -1;
        mutable const AnimationClip* clip = nullptr;  // valid while clipRevision_ matches
        std::vector<ResolvedTransition> transitions;
        bool transitionsResolved = false;
    };
    static constexpr int kSpeedByName = -2;
    struct StateRun {
        int state = -1;
        double time = 0.0;  // clip seconds since the state started
        bool enterPending = false;
        bool fresh = true;  // not advanced yet
    };
    struct LayerRun {
        const AnimatorControllerLayer* def = nullptr;
        std::vector<StateSlot> states;
        float weight = 1.0f;
        StateRun current;
        StateRun next;
        bool inTransition = false;
        double elapsed = 0.0;
        double duration = 0.0;
        uint64_t serial = 0;  // changes with every change of state
        std::vector<ResolvedTransition> anyState;
        bool anyStateResolved = false;
    };
    struct ParameterValue {
        AnimatorControllerParameter def;
        int hash = 0;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct EventHandler {
        Ref<Component> owner;
        std::string functionName;
        std::function<void(const AnimationEvent&)> call;
    };
    class Registry;

    void Bind();
    StateSlot MakeSlot(const AnimatorControllerLayer& layer, const AnimatorState& state) const;
    const AnimationClip* ClipOf(const StateSlot& slot) const;
    double LengthOf(const StateSlot& slot) const;
    bool LoopsOf(const StateSlot& slot) const;
    double SpeedOf(const StateSlot& slot) const;
    AnimatorStateInfo InfoOf(const LayerRun& layer, const StateRun& run) const;
    bool FindState(int hash, int layer, int& foundLayer, int& foundState, const char* caller) const;
    ParameterValue* FindParameter(int id, AnimatorControllerParameterType type, const char* caller);
    const ParameterValue* FindParameter(int id, AnimatorControllerParameterType type, const char* caller) const;
    float SpeedMultiplierOf(const StateSlot& slot) const;
    ResolvedTransition Resolve(const LayerRun& layer, const AnimatorStateTransition& t) const;
    // Resolved again when a list grew after binding.
    void ResolveTransitions(LayerRun& layer, StateSlot& slot) const;
    bool ConditionsHold(const ResolvedTransition& t) const;
    void ConsumeTriggers(const ResolvedTransition& t);
    void Jump(int layerIndex, int state, double time);
    void BeginTransition(int layerIndex, int state, double seconds, double destinationTime);
    void FinishTransition(int layerIndex);
    // Returns false when a callback changed the animator under it.
    bool RunEnter(int layerIndex, StateRun& run);
    void RunExit(int layerIndex, StateRun run);
    void AdvanceRun(int layerIndex, StateRun& run, double delta, double& t0, double& t1);
    void FireClipEvents(const AnimationClip& clip, double t0, double t1, bool fresh);
    bool EvaluateTransitions(int layerIndex, double t0, double t1, bool fresh);
    void AdvanceLayer(int layerIndex, double delta);
    template <class Call>
    void CallBehaviours(int layerIndex, const StateRun& run, const char* name, Call&& call);
    bool Stale(int layerIndex, uint64_t layerSerial, uint64_t bindSerial) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    bool ownsController_ = false;
    std::vector<LayerRun> layers_;
    std::vector<ParameterValue> parameters_;
    std::vector<EventHandler> handlers_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    uint64_t bindSerial_ = 0;
    // The controller's clip revision the slots' clips were resolved at; kUnresolved: not yet.
    static constexpr uint64_t kUnresolved = ~uint64_t{0};
    mutable uint64_t clipRevision_ = kUnresolved;
    bool enlisted_ = false;
};

}  // namespace engine
