/*
 * Plays the layers of an animator controller. Bind builds the run data, a registry per runtime
 * advances the active animators, and AdvanceLayer moves a layer's time, fires clip events, and
 * starts or finishes blends. Play and CrossFade steer the same layers from outside, through Jump
 * and BeginTransition. Event handlers and state behaviours run in the middle of this work and may
 * call back in, so a layer is changed before its exit callbacks run, and bindSerial_ and the
 * layer's serial are compared afterwards to learn whether held references and indices still apply.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeName.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Times are sums of float frame steps; a blend of exactly N seconds must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
// A state without a clip lasts a second; a clip of length 0 is over at once.
constexpr double kNoClipLength = 1.0;
// Floor for a length used as a divisor, which keeps normalized time finite for a clip of length 0.
constexpr double kMinLength = 1e-6;

// Remainders of the 256 byte values under the reflected CRC-32 polynomial, lowest bit first. With
// them StringToHash needs one lookup per character instead of eight shifts.
std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

const char* TypeLabel(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "";
}
}  // namespace

// The live animators of one runtime, advanced by the one system it registers. The system owns the
// registry, so the registry goes away with its runtime and a later runtime gets a fresh one.
class Animator::Registry {
public:
    // Finds the registry of the current runtime, or creates it with its system on first use, and
    // adds the animator. The runtime must therefore be current when this is called.
    static void Enlist(Animator& animator) {
        Runtime& runtime = Runtime::Current();
        auto& known = Known();
        // Registries whose runtime has dropped its system leave expired entries here; removing
        // them keeps the list from growing as runtimes come and go.
        known.erase(std::remove_if(known.begin(), known.end(), [](const auto& w) { return w.expired(); }), known.end());
        std::shared_ptr<Registry> registry;
        for (const auto& weak : known)
            if (auto r = weak.lock(); r && r->runtime_ == &runtime) registry = r;
        if (!registry) {
            registry = std::make_shared<Registry>();
            registry->runtime_ = &runtime;
            // The captured shared_ptr is what keeps the registry alive, since Known() holds weak
            // pointers. Storing a strong one there would make registries outlive their runtimes.
            runtime.AddSystem(SystemStage::Animators, [registry] { registry->Tick(); });
            known.push_back(registry);
        }
        registry->animators_.emplace_back(animator);
    }

private:
    static std::vector<std::weak_ptr<Registry>>& Known() {
        static std::vector<std::weak_ptr<Registry>> known;
        return known;
    }

    void Tick() {
        animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return !a; }),
                         animators_.end());
        // A snapshot: an animator woken by another's advance joins from the next frame.
        auto live = animators_;
        // References are tested again inside the loop because an animator advanced earlier in the
        // same frame may have destroyed or disabled this one through a callback.
        for (auto& ref : live) {
            Animator* a = ref.Get();
            if (!a || !a->isActiveAndEnabled()) continue;
            a->Advance(a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    }

    const Runtime* runtime_ = nullptr;
    std::vector<Ref<Animator>> animators_;
};

// The standard CRC-32 of the name's bytes, case-sensitive, reinterpreted as int. Hashes with the
// top bit set come out negative: "123456789" gives 0xCBF43926, which is -873187034, so a negative
// hash does not mean "not found".
int Animator::StringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = table[(c ^ ch) & 0xFFu] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

void Animator::Awake() {
    // A second Awake must not enlist again: the registry would hold the animator twice and advance
    // it twice a frame.
    if (enlisted_) return;
    enlisted_ = true;
    Registry::Enlist(*this);
}

// ---- binding -------------------------------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    // Bind discards the previous run data, so playback restarts in the new controller's default
    // states. A null controller leaves no layers, and AddState may then build a private one.
    controller_ = std::move(controller);
    ownsController_ = false;
    Bind();
}

// Builds a controller in code, one state at a time. The first call creates a private controller
// with a single layer; later calls extend it without a rebind, so states already playing keep
// their time. An assigned controller is refused, as it may be shared with other animators.
void Animator::AddState(std::string stateName, AnimationClip clip) {
    if (controller_ && !ownsController_)
        throw InvalidOperation("Animator.AddState: the animator on '" + gameObject().name + "' plays a controller.");
    if (!controller_) {
        auto own = std::make_shared<AnimatorController>();
        own->AddLayer("Base Layer");
        controller_ = own;
        ownsController_ = true;
        Bind();
    }
    // The cast holds because, past the checks above, controller_ is the AnimatorController this
    // method created.
    auto& controller = static_cast<AnimatorController&>(*controller_);
    bool replaced = false;
    // Clips are matched by name, so a clip added under a known name replaces the old one for the
    // states that already refer to it.
    for (auto& c : controller.clips)
        if (c.name == clip.name) {
            c = clip;
            replaced = true;
        }
    if (!replaced) controller.AddClip(clip);
    const AnimatorState& state = controller.AddState(std::move(stateName), clip.name);
    LayerRun& layer = layers_[0];
    layer.states.push_back(MakeSlot(*layer.def, state));
    // A new state may be a destination, and its clip is not resolved yet.
    clipRevision_ = kUnresolved;
    layer.anyStateResolved = false;
    for (auto& slot : layer.states) slot.transitionsResolved = false;
    // The first state added starts playing at once, as no default state was there when Bind ran.
    // The serial changes because the layer's current run did.
    if (layer.current.state < 0) {
        layer.current = StateRun{static_cast<int>(layer.states.size()) - 1, 0.0, true, true};
        ++layer.serial;
    }
}

Animator::StateSlot Animator::MakeSlot(const AnimatorControllerLayer& layer, const AnimatorState& state) const {
    // Precomputes what playback would otherwise look up by string. The full hash covers layer and
    // state, as in "Base Layer.Run", and tells apart states of the same name in different layers.
    StateSlot slot;
    slot.def = &state;
    slot.shortHash = StringToHash(state.name);
    slot.fullHash = StringToHash(layer.name + "." + state.name);
    slot.tagHash = StringToHash(state.tag);
    if (!state.speedParameter.empty()) {
        // As the by-name read finds it: the first parameter of that hash, and only a float one.
        const int hash = StringToHash(state.speedParameter);
        // Stays in place when the name matches no parameter or one that is not a float;
        // SpeedMultiplierOf then reads by name instead of by index.
        slot.speedParameter = kSpeedByName;
        for (size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].hash == hash) {
                if (parameters_[i].def.type == AnimatorControllerParameterType::Float) slot.speedParameter = static_cast<int>(i);
                break;
            }
    }
    // The slot gets instances of its own, so behaviours can keep data per state and animator. An
    // unregistered name is logged and skipped, and the state still plays.
    for (const std::string& name : state.behaviours) {
        auto behaviour = StateMachineBehaviour::Create(name);
        if (behaviour) slot.behaviours.push_back(std::move(behaviour));
        else Debug::LogError("Animator: no state behaviour is registered as '" + name + "'", this);
    }
    return slot;
}

// Rebuilds the run data from scratch, without exit callbacks for the states that were playing.
// References into layers_ and parameters_ end here, and the new bindSerial_ is how calls still on
// the stack find that out.
void Animator::Bind() {
    ++bindSerial_;
    clipRevision_ = kUnresolved;
    layers_.clear();
    parameters_.clear();
    const AnimatorController* source = controller_ ? controller_->sourceController() : nullptr;
    if (!source) return;
    // Parameters must be filled before the layers, because MakeSlot searches parameters_ for a
    // state's speed parameter.
    for (const auto& p : source->parameters) {
        ParameterValue v;
        v.def = p;
        v.hash = StringToHash(p.name);
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        parameters_.push_back(v);
    }
    for (const auto& layerDef : source->layers) {
        LayerRun layer;
        layer.def = &layerDef;
        layer.weight = layerDef.defaultWeight;
        // The first state is the fallback when no default is named or the name matches nothing. A
        // layer without states gets -1 and no current run, and AdvanceLayer skips it.
        int defaultState = layerDef.states.empty() ? -1 : 0;
        for (size_t i = 0; i < layerDef.states.size(); ++i) {
            layer.states.push_back(MakeSlot(layerDef, layerDef.states[i]));
            if (!layerDef.defaultState.empty() && layerDef.states[i].name == layerDef.defaultState)
                defaultState = static_cast<int>(i);
        }
        if (defaultState >= 0) layer.current = StateRun{defaultState, 0.0, true, true};
        layers_.push_back(std::move(layer));
    }
}

// Puts parameters back to their defaults and layers back to their default states. Behaviours added
// through AddStateBehaviour are lost, since the slots are made anew from the controller.
void Animator::Rebind() { Bind(); }

// ---- state facts ---------------------------------------------------------------------------------

const AnimationClip* Animator::ClipOf(const StateSlot& slot) const {
    if (!controller_) return nullptr;
    const uint64_t revision = controller_->clipRevision();
    // One revision number stands for the clips of the whole controller, so a change refreshes the
    // slots of all layers together and other calls cost one comparison. The slot passed in must
    // belong to layers_, or it would miss the refresh.
    if (revision != clipRevision_) {
        for (const auto& layer : layers_)
            for (const auto& s : layer.states) s.clip = s.def->clip.empty() ? nullptr : controller_->ResolveClip(s.def->clip);
        clipRevision_ = revision;
    }
    return slot.clip;
}

double Animator::LengthOf(const StateSlot& slot) const {
    const AnimationClip* clip = ClipOf(slot);
    // In seconds at speed 1, and possibly 0; callers that divide by it apply kMinLength first.
    return clip ? clip->length : kNoClipLength;
}

bool Animator::LoopsOf(const StateSlot& slot) const {
    const AnimationClip* clip = ClipOf(slot);
    return clip && clip->isLooping;
}

float Animator::SpeedMultiplierOf(const StateSlot& slot) const {
    // The index stays valid between binds because parameters_ is filled only in Bind. Other slots
    // take the lookup by name.
    if (slot.speedParameter >= 0) return parameters_[static_cast<size_t>(slot.speedParameter)].f;
    return GetFloat(slot.def->speedParameter);
}

// Signed: a negative result plays the state backwards, and 0 holds it still. The animator's own
// speed_ is not included, as Advance has already multiplied it into the delta.
double Animator::SpeedOf(const StateSlot& slot) const {
    double s = slot.def->speed;
    if (!slot.def->speedParameter.empty()) s *= SpeedMultiplierOf(slot);
    return s;
}

AnimatorStateInfo Animator::InfoOf(const LayerRun& layer, const StateRun& run) const {
    AnimatorStateInfo info;
    if (run.state < 0) return info;
    const StateSlot& slot = layer.states[static_cast<size_t>(run.state)];
    const double length = LengthOf(slot);
    const double speed = SpeedOf(slot);
    info.fullPathHash = slot.fullHash;
    info.shortNameHash = slot.shortHash;
    info.tagHash = slot.tagHash;
    // The run's time is in clip seconds and is not wrapped for loops, so the whole part counts
    // completed loops: 5 s into a 2 s clip reads 2.5.
    info.normalizedTime = static_cast<float>(run.time / std::max(length, kMinLength));
    // Seconds the state takes at its own speed: a 2 s clip at speed -0.5 lasts 4. At speed 0 the
    // plain clip length is reported, which avoids dividing by zero.
    info.length = static_cast<float>(speed != 0.0 ? length / std::fabs(speed) : length);
    info.speed = slot.def->speed;
    info.speedMultiplier = slot.def->speedParameter.empty() ? 1.0f : SpeedMultiplierOf(slot);
    info.loop = LoopsOf(slot);
    return info;
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return layers_[static_cast<size_t>(layerIndex)].def->name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].def->name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    // The getters answer a bad index quietly with a neutral value; here it is logged, because the
    // caller's change would otherwise vanish unnoticed.
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        Debug::LogWarning("Animator.SetLayerWeight: invalid layer index " + std::to_string(layerIndex), this);
        return;
    }
    layers_[static_cast<size_t>(layerIndex)].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    const LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    return InfoOf(layer, layer.current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    const LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    // Outside a blend the result is a default info rather than a copy of the current state.
    return layer.inTransition ? InfoOf(layer, layer.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < layerCount() && layers_[static_cast<size_t>(layerIndex)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    const LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    if (layer.current.state < 0) return {};
    const AnimationClip* clip = ClipOf(layer.states[static_cast<size_t>(layer.current.state)]);
    if (!clip) return {};
    // The outgoing clip fades as the blend proceeds: 0.1 s into a 0.4 s blend its weight is 0.75
    // and the incoming one's 0.25. Outside a blend progress is 0 and the weight 1.
    float progress = layer.inTransition && layer.duration > 0.0 ? static_cast<float>(std::min(1.0, layer.elapsed / layer.duration)) : 0.0f;
    return {AnimatorClipInfo{clip, 1.0f - progress}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    if (!IsInTransition(layerIndex)) return {};
    const LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    // next.state needs no check: inTransition is set together with a destination in
    // BeginTransition and cleared together with it in Jump and FinishTransition.
    const AnimationClip* clip = ClipOf(layer.states[static_cast<size_t>(layer.next.state)]);
    if (!clip) return {};
    float progress = layer.duration > 0.0 ? static_cast<float>(std::min(1.0, layer.elapsed / layer.duration)) : 1.0f;
    return {AnimatorClipInfo{clip, progress}};
}

bool Animator::HasState(int layerIndex, int stateId) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return false;
    for (const auto& slot : layers_[static_cast<size_t>(layerIndex)].states)
        if (slot.shortHash == stateId || slot.fullHash == stateId) return true;
    return false;
}

// ---- parameters ----------------------------------------------------------------------------------

const Animator::ParameterValue* Animator::FindParameter(int id, AnimatorControllerParameterType type,
                                                        const char* caller) const {
    // The first parameter with this hash decides. If its type differs the search stops with a
    // warning and null, so a setter changes nothing and a getter returns 0 or false.
    for (const auto& p : parameters_)
        if (p.hash == id) {
            if (p.def.type == type) return &p;
            Debug::LogWarning(std::string("Animator.") + caller + ": parameter '" + p.def.name + "' is a " +
                                  TypeLabel(p.def.type) + " parameter",
                              this);
            return nullptr;
        }
    Debug::LogWarning(std::string("Animator.") + caller + ": parameter " + std::to_string(id) + " does not exist.", this);
    return nullptr;
}

Animator::ParameterValue* Animator::FindParameter(int id, AnimatorControllerParameterType type, const char* caller) {
    // Shares the const search. Casting const away is valid because this overload runs on a
    // non-const animator.
    return const_cast<ParameterValue*>(static_cast<const Animator*>(this)->FindParameter(id, type, caller));
}

void Animator::SetFloat(int id, float value) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(int id) const {
    auto* p = FindParameter(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
    auto* p = FindParameter(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(int id) const {
    auto* p = FindParameter(id, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetTrigger(int id) {
    // The flag stays up across frames until a transition that tests it starts, ResetTrigger clears
    // it or Bind resets the parameters.
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

// Turns the names in a transition into indices, so that checking it in a frame needs no string
// work. The indices hold for the present states and parameters; Bind and AddState discard them.
Animator::ResolvedTransition Animator::Resolve(const LayerRun& layer, const AnimatorStateTransition& t) const {
    ResolvedTransition r;
    r.def = &t;
    // The last match wins, as a scan without a break would find it.
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].def->name == t.destinationState) r.destination = static_cast<int>(i);
    for (const auto& c : t.conditions) {
        const int hash = StringToHash(c.parameter);
        int found = -1;
        // No break here: a condition uses the last parameter with its hash, and matching triggers
        // are collected along the way for ConsumeTriggers.
        for (size_t i = 0; i < parameters_.size(); ++i) {
            if (parameters_[i].hash != hash) continue;
            found = static_cast<int>(i);
            if (parameters_[i].def.type == AnimatorControllerParameterType::Trigger) r.triggers.push_back(found);
        }
        // Added even when nothing was found, as -1, because ConditionsHold reads this list in step
        // with the definition's conditions.
        r.conditions.push_back(found);
    }
    return r;
}

void Animator::ResolveTransitions(LayerRun& layer, StateSlot& slot) const {
    const auto& any = layer.def->anyStateTransitions;
    // Resolved on first use, since destinations may be added after binding. The size comparison
    // catches transitions added to the definition later, when the stored pointers to its elements
    // may no longer hold.
    if (!layer.anyStateResolved || layer.anyState.size() != any.size()) {
        layer.anyState.clear();
        for (const auto& t : any) layer.anyState.push_back(Resolve(layer, t));
        layer.anyStateResolved = true;
    }
    const auto& own = slot.def->transitions;
    if (!slot.transitionsResolved || slot.transitions.size() != own.size()) {
        slot.transitions.clear();
        for (const auto& t : own) slot.transitions.push_back(Resolve(layer, t));
        slot.transitionsResolved = true;
    }
}

// Conditions are joined by "and". An empty list holds, which lets a transition depend on its exit
// time alone; a condition on an unknown parameter fails.
bool Animator::ConditionsHold(const ResolvedTransition& t) const {
    const auto& conditions = t.def->conditions;
    for (size_t k = 0; k < conditions.size(); ++k) {
        const AnimatorCondition& c = conditions[k];
        if (t.conditions[k] < 0) return false;
        const ParameterValue* p = &parameters_[static_cast<size_t>(t.conditions[k])];
        bool ok = false;
        switch (p->def.type) {
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                // A mode that does not suit the parameter's type makes the condition false, for
                // instance Greater on a bool or Equals on a float.
                ok = c.mode == AnimatorConditionMode::If ? p->b : (c.mode == AnimatorConditionMode::IfNot && !p->b);
                break;
            case AnimatorControllerParameterType::Float:
                ok = (c.mode == AnimatorConditionMode::Greater && p->f > c.threshold) ||
                     (c.mode == AnimatorConditionMode::Less && p->f < c.threshold);
                break;
            case AnimatorControllerParameterType::Int: {
                // Thresholds are compared as floats, so an int parameter is converted first: 3
                // satisfies Greater with a threshold of 2.5.
                const float v = static_cast<float>(p->i);
                ok = (c.mode == AnimatorConditionMode::Greater && v > c.threshold) ||
                     (c.mode == AnimatorConditionMode::Less && v < c.threshold) ||
                     (c.mode == AnimatorConditionMode::Equals && v == c.threshold) ||
                     (c.mode == AnimatorConditionMode::NotEqual && v != c.threshold);
                break;
            }
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const ResolvedTransition& t) {
    // Called when a transition is about to start, so a trigger whose transition is still held
    // back, say by its exit time, stays set for a later frame.
    for (int i : t.triggers) parameters_[static_cast<size_t>(i)].b = false;
}

// ---- playback ------------------------------------------------------------------------------------

bool Animator::FindState(int hash, int layer, int& foundLayer, int& foundState, const char* caller) const {
    // A negative layer searches the layers in order and takes the first match. An index past the
    // last layer matches nothing, which callers report as a missing state.
    for (int li = 0; li < layerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        const auto& states = layers_[static_cast<size_t>(li)].states;
        for (size_t si = 0; si < states.size(); ++si)
            if (states[si].shortHash == hash || states[si].fullHash == hash) {
                foundLayer = li;
                foundState = static_cast<int>(si);
                return true;
            }
    }
    return false;
}

// Takes the run by value: callers have already overwritten it in the layer, and the callbacks may
// change the layer again.
void Animator::RunExit(int layerIndex, StateRun run) {
    if (run.state < 0) return;
    // A state left before its first update still hears its enter, so enter and exit stay paired.
    if (run.enterPending) CallBehaviours(layerIndex, run, "OnStateEnter", [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateEnter(*this, info, layerIndex);
    });
    CallBehaviours(layerIndex, run, "OnStateExit", [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateExit(*this, info, layerIndex);
    });
}

// Cuts to a state at a time in clip seconds, ending any blend. The layer is complete before the
// exits run, so a behaviour that asks for the state or calls Play from OnStateExit sees the new
// one.
void Animator::Jump(int layerIndex, int state, double time) {
    LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    StateRun leaving = layer.current, blendingIn = layer.next;
    const bool wasBlending = layer.inTransition;
    layer.current = StateRun{state, time, true, true};
    layer.next = StateRun{};
    layer.inTransition = false;
    const uint64_t serial = ++layer.serial;
    const uint64_t bind = bindSerial_;
    RunExit(layerIndex, leaving);
    // If the first exit callback moved the layer on or rebound the animator, the index of the
    // blended-in state may mean another state, so its exit is dropped.
    if (wasBlending && !Stale(layerIndex, serial, bind)) RunExit(layerIndex, blendingIn);
}

void Animator::BeginTransition(int layerIndex, int state, double seconds, double destinationTime) {
    // With no duration or nothing to blend from, the change is a cut.
    if (seconds <= 0.0 || layers_[static_cast<size_t>(layerIndex)].current.state < 0) {
        Jump(layerIndex, state, destinationTime);
        return;
    }
    LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    StateRun leaving;
    // Blending from A to B and now asked for C: A exits at once, B becomes current and C next.
    // Without a blend under way, leaving stays empty, RunExit does nothing, and the source's exit
    // waits for FinishTransition.
    if (layer.inTransition) {
        // The blend under way gives way: its destination becomes the source.
        leaving = layer.current;
        layer.current = layer.next;
    }
    layer.next = StateRun{state, destinationTime, true, true};
    layer.inTransition = true;
    layer.elapsed = 0.0;
    layer.duration = seconds;
    ++layer.serial;
    RunExit(layerIndex, leaving);
}

void Animator::FinishTransition(int layerIndex) {
    LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    StateRun leaving = layer.current;
    // The destination keeps the time it gained during the blend, so it continues without a jump.
    // Its enter was sent when it first advanced; here just the source's exit remains.
    layer.current = layer.next;
    layer.next = StateRun{};
    layer.inTransition = false;
    ++layer.serial;
    RunExit(layerIndex, leaving);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int li = -1, si = -1;
    if (!FindState(StringToHash(stateName), layer, li, si, "Play")) {
        Debug::LogWarning("Animator.Play: State could not be found: '" + std::string(stateName) + "'", this);
        return;
    }
    // Passes on the layer found and the full hash, so the other overload settles on a single layer
    // instead of searching them again.
    Play(layers_[static_cast<size_t>(li)].states[static_cast<size_t>(si)].fullHash, li, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    int li = -1, si = -1;
    if (!FindState(stateNameHash, layer, li, si, "Play")) {
        Debug::LogWarning("Animator.Play: State could not be found: " + std::to_string(stateNameHash), this);
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(li)];
    // Without an explicit time, playing the state that already runs changes nothing, so calling
    // Play in every frame does not restart it. During a blend it does restart, as the blend has to
    // end.
    if (normalizedTime == kKeepTime) {
        if (run.current.state == si && !run.inTransition) return;
        normalizedTime = 0.0f;
    }
    // Normalized time becomes clip seconds: 0.5 in a 2 s clip starts at 1 s.
    Jump(li, si, normalizedTime * LengthOf(run.states[static_cast<size_t>(si)]));
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int li = -1, si = -1;
    if (!FindState(StringToHash(stateName), layer, li, si, "CrossFade")) {
        Debug::LogWarning("Animator.CrossFade: State could not be found: '" + std::string(stateName) + "'", this);
        return;
    }
    CrossFade(layers_[static_cast<size_t>(li)].states[static_cast<size_t>(si)].fullHash, normalizedTransitionDuration, li,
              normalizedTimeOffset);
}

void Animator::CrossFade(int stateHashName, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    int li = -1, si = -1;
    if (!FindState(stateHashName, layer, li, si, "CrossFade")) {
        Debug::LogWarning("Animator.CrossFade: State could not be found: " + std::to_string(stateHashName), this);
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(li)];
    // The duration is a fraction of the current state's length: 0.25 with a 2 s source blends for
    // 0.5 s. Without a current state the product is 0 and BeginTransition cuts.
    const double sourceLength =
        run.current.state >= 0 ? LengthOf(run.states[static_cast<size_t>(run.current.state)]) : 0.0;
    if (normalizedTimeOffset == kKeepTime) normalizedTimeOffset = 0.0f;
    BeginTransition(li, si, normalizedTransitionDuration * sourceLength,
                    normalizedTimeOffset * LengthOf(run.states[static_cast<size_t>(si)]));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    int li = -1, si = -1;
    if (!FindState(StringToHash(stateName), layer, li, si, "CrossFadeInFixedTime")) {
        Debug::LogWarning("Animator.CrossFadeInFixedTime: State could not be found: '" + std::string(stateName) + "'", this);
        return;
    }
    // Duration and offset are already in seconds, so neither is scaled by a clip length as in
    // CrossFade.
    BeginTransition(li, si, fixedTransitionDuration, fixedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
    int li = -1, si = -1;
    if (!FindState(stateHashName, layer, li, si, "CrossFadeInFixedTime")) {
        Debug::LogWarning("Animator.CrossFadeInFixedTime: State could not be found: " + std::to_string(stateHashName), this);
        return;
    }
    BeginTransition(li, si, fixedTransitionDuration, fixedTimeOffset);
}

// ---- events and behaviours -----------------------------------------------------------------------

void Animator::AddEventHandler(Component& owner, std::string functionName,
                               std::function<void(const AnimationEvent&)> handler) {
    // The handler is tied to its owner through a Ref; once the owner is gone, FireEvent and
    // RemoveEventHandlers drop the entry without the owner having to unregister.
    handlers_.push_back({Ref<Component>(owner), std::move(functionName), std::move(handler)});
}

void Animator::AddEventHandler(Component& owner, std::string functionName, std::function<void()> handler) {
    // The test for an empty handler sits inside the wrapper because the wrapper itself is never
    // empty, so FireEvent's own test would let it through.
    AddEventHandler(owner, std::move(functionName), [handler](const AnimationEvent&) {
        if (handler) handler();
    });
}

void Animator::RemoveEventHandlers(const Component& owner) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const EventHandler& h) { return !h.owner || h.owner.Get() == &owner; }),
                    handlers_.end());
}

void Animator::FireEvent(std::string_view functionName) {
    AnimationEvent e;
    e.functionName = std::string(functionName);
    FireEvent(e);
}

void Animator::FireEvent(const AnimationEvent& animationEvent) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const EventHandler& h) { return !h.owner; }),
                    handlers_.end());
    // Copies the matching handlers, since a handler may add or remove entries in handlers_ while
    // the loop runs. One removed during the event is still called this time if its owner lives.
    std::vector<EventHandler> due;
    for (const auto& h : handlers_)
        if (h.functionName == animationEvent.functionName) due.push_back(h);
    if (due.empty()) {
        Debug::LogWarning("AnimationEvent '" + animationEvent.functionName + "' on '" + gameObject().name +
                              "' has no receiver! Are you missing a component?",
                          this);
        return;
    }
    for (auto& h : due) {
        // An earlier handler of the same event may have destroyed this one's owner.
        if (!h.owner || !h.call) continue;
        // A throwing handler is logged and the remaining ones still run; the exception does not
        // reach the frame's advance.
        try {
            h.call(animationEvent);
        } catch (...) {
            Debug::LogError(DescribeCurrentException() + "\n  in animation event '" + animationEvent.functionName + "' on '" +
                                gameObject().name + "'",
                            this);
        }
    }
}

// Takes ownership even on failure: when false is returned, the behaviour is destroyed with the
// argument. The state is matched by its plain name, and the first match gets it.
bool Animator::AddStateBehaviour(int layerIndex, std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
    if (layerIndex < 0 || layerIndex >= layerCount() || !behaviour) return false;
    for (auto& slot : layers_[static_cast<size_t>(layerIndex)].states)
        if (slot.def->name == stateName) {
            slot.behaviours.push_back(std::move(behaviour));
            return true;
        }
    return false;
}

// Runs one callback on the behaviours of a run's state, in slot order. The state info is taken
// once beforehand, so they see the same values even if one of them changes the animator.
template <class Call>
void Animator::CallBehaviours(int layerIndex, const StateRun& run, const char* name, Call&& call) {
    if (run.state < 0 || layerIndex >= layerCount()) return;
    LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    if (static_cast<size_t>(run.state) >= layer.states.size() || layer.states[static_cast<size_t>(run.state)].behaviours.empty()) return;
    const AnimatorStateInfo info = InfoOf(layer, run);
    std::vector<StateMachineBehaviour*> behaviours;
    // Plain pointers are collected because a callback may add behaviours and so reallocate the
    // slot's vector. A rebind destroys the behaviours themselves, which is why the loop checks
    // bindSerial_ before using a pointer.
    for (auto& b : layer.states[static_cast<size_t>(run.state)].behaviours) behaviours.push_back(b.get());
    const uint64_t bind = bindSerial_;
    for (StateMachineBehaviour* b : behaviours) {
        if (bindSerial_ != bind || IsDestroyed()) return;
        try {
            call(*b, info);
        } catch (...) {
            Debug::LogError(DescribeCurrentException() + "\n  in " + DemangledTypeName(*b) + "." + name + " on '" +
                                gameObject().name + "'",
                            this);
        }
    }
}

// ---- advancing -----------------------------------------------------------------------------------

bool Animator::Stale(int layerIndex, uint64_t layerSerial, uint64_t bindSerial) const {
    // Tells a caller whether a callback has replaced what it was working on. The layer's serial
    // comes last because the index has to be known as valid before it is used.
    return IsDestroyed() || bindSerial_ != bindSerial || layerIndex >= layerCount() ||
           layers_[static_cast<size_t>(layerIndex)].serial != layerSerial;
}

bool Animator::RunEnter(int layerIndex, StateRun& run) {
    if (!run.enterPending || run.state < 0) return true;
    // Cleared before the callbacks: if OnStateEnter calls Play, RunExit would otherwise find the
    // flag set and send the enter twice.
    run.enterPending = false;
    const uint64_t serial = layers_[static_cast<size_t>(layerIndex)].serial, bind = bindSerial_;
    // The callbacks get a copy's index and time, as run refers into the layer and may be
    // overwritten or freed by them. False tells AdvanceLayer to stop for this frame.
    StateRun copy = run;
    CallBehaviours(layerIndex, copy, "OnStateEnter", [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateEnter(*this, info, layerIndex);
    });
    return !Stale(layerIndex, serial, bind);
}

// Fires the events that lie between two unwrapped clip times, in playing order. One end of the
// range is left out, so an event exactly on a frame boundary is not fired by both neighbouring
// advances.
void Animator::FireClipEvents(const AnimationClip& clip, double t0, double t1, bool fresh) {
    if (clip.events.empty()) return;
    const bool forward = t1 >= t0;
    const double lo0 = std::min(t0, t1), hi0 = std::max(t0, t1);
    // Forward: (t0, t1]; backward: [t1, t0). A state's first advance includes where it starts.
    const bool includeLo = forward ? fresh : true;
    const bool includeHi = forward ? true : fresh;
    const double length = clip.length;
    std::vector<std::pair<double, const AnimationEvent*>> due;
    auto inRange = [&](double at, double lo, double hi) {
        return (at > lo || (includeLo && at == lo)) && (at < hi || (includeHi && at == hi));
    };
    for (const AnimationEvent& e : clip.events) {
        if (!clip.isLooping || length <= 0.0) {
            // A clip that does not loop has nothing beyond its ends. For a 1 s clip, 0.9 to 1.2
            // becomes 0.9 to 1.0 and fires an event at 1.0; the next advance shrinks to 1.0 to 1.0
            // and, with its lower end excluded, does not fire it again.
            const double lo = std::clamp(lo0, 0.0, std::max(length, 0.0)), hi = std::clamp(hi0, 0.0, std::max(length, 0.0));
            if (inRange(e.time, lo, hi)) due.push_back({e.time, &e});
            continue;
        }
        // Visits the event's occurrences loop by loop, starting at or before the range. With
        // length 2, an event at 0.5 and an advance from 1.9 to 4.6, k starts at 0: 0.5 is outside,
        // 2.5 and 4.5 fire, and 6.5 ends the loop.
        for (double k = std::floor((lo0 - e.time) / length); ; k += 1.0) {
            const double at = e.time + k * length;
            if (at > hi0) break;
            if (inRange(at, lo0, hi0)) due.push_back({at, &e});
        }
    }
    // Occurrences were gathered event by event, so they need sorting by time, descending when
    // playing backwards. Equal times keep the clip's order.
    std::stable_sort(due.begin(), due.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    for (const auto& [at, e] : due) FireEvent(*e);
}

void Animator::AdvanceRun(int layerIndex, StateRun& run, double delta, double& t0, double& t1) {
    const StateSlot& slot = layers_[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(run.state)];
    t0 = run.time;
    t1 = t0 + delta * SpeedOf(slot);
    // Time and the fresh flag are stored before the events fire, so handlers read the new
    // position. After them run is left alone, because a handler may have replaced the layer.
    run.time = t1;
    const bool fresh = run.fresh;
    run.fresh = false;
    if (const AnimationClip* clip = ClipOf(slot)) FireClipEvents(*clip, t0, t1, fresh);
}

// Starts at most one transition for the time just played, from t0 to t1. Any-state transitions go
// before the state's own, and within a list the earlier one wins.
bool Animator::EvaluateTransitions(int layerIndex, double t0, double t1, bool fresh) {
    LayerRun& layer = layers_[static_cast<size_t>(layerIndex)];
    if (layer.current.state < 0) return false;
    StateSlot& slot = layer.states[static_cast<size_t>(layer.current.state)];
    ResolveTransitions(layer, slot);
    const double length = std::max(LengthOf(slot), kMinLength);
    const bool loops = LoopsOf(slot);
    const double n0 = t0 / length, n1 = t1 / length;
    auto exitReached = [&](double exitTime) {
        if (loops && exitTime < 1.0) {
            // On a looping clip an exit time below 1 comes round in each loop, and the next one
            // after n0 counts. For exit time 0.75, going from 1.7 to 1.8 passes 1.75 and exits;
            // going from 1.8 to 1.9 waits for 2.75. A fresh state may also exit exactly where it
            // starts.
            double k = std::max(0.0, std::ceil(n0 - exitTime));
            if (!fresh && k + exitTime <= n0) k += 1.0;
            return k + exitTime <= n1 + kTimeEpsilon;
        }
        // Otherwise the exit time is a threshold that stays passed: 2.5 on a looping clip is
        // reached after two and a half loops and holds from then on, so conditions met later still
        // start the transition.
        return n1 + kTimeEpsilon >= exitTime;
    };
    auto tryStart = [&](ResolvedTransition& r, bool fromAnyState) {
        // A condition added after binding: look the names up again.
        if (r.conditions.size() != r.def->conditions.size()) r = Resolve(layer, *r.def);
        const AnimatorStateTransition& t = *r.def;
        const int destination = r.destination;
        if (destination < 0) return false;
        // Without this, an any-state transition whose conditions stay true would restart its own
        // destination over and over.
        if (fromAnyState && !t.canTransitionToSelf && destination == layer.current.state) return false;
        if (t.hasExitTime && !exitReached(t.exitTime)) return false;
        if (!ConditionsHold(r)) return false;
        // Done before BeginTransition, whose exit callbacks may rebind the animator and so replace
        // r and parameters_, or set the same trigger again for a later transition.
        ConsumeTriggers(r);
        // Seconds if fixed, otherwise a fraction of the source's length: 0.25 of a 2 s state is
        // 0.5 s. The offset below is a fraction of the destination's length.
        const double seconds = t.hasFixedDuration ? t.duration : t.duration * LengthOf(slot);
        BeginTransition(layerIndex, destination, seconds, t.offset * LengthOf(layer.states[static_cast<size_t>(destination)]));
        return true;
    };
    // Returns as soon as one has started, because the callbacks may have replaced the lists being
    // walked.
    for (auto& r : layer.anyState)
        if (tryStart(r, true)) return true;
    for (auto& r : slot.transitions)
        if (tryStart(r, false)) return true;
    return false;
}

// One layer's frame: pending enters, then time and clip events, then the blend or the transitions,
// then updates. After the steps that call out, the serials decide whether to go on; if a callback
// has changed the layer, the rest of its frame is dropped.
void Animator::AdvanceLayer(int li, double delta) {
    const uint64_t bind = bindSerial_;
    LayerRun* layer = &layers_[static_cast<size_t>(li)];
    if (layer->current.state < 0) return;
    uint64_t serial = layer->serial;

    if (!RunEnter(li, layer->current)) return;
    if (layer->inTransition && !RunEnter(li, layer->next)) return;

    // Read before AdvanceRun clears it; EvaluateTransitions needs to know whether t0 itself
    // belongs to the range.
    const bool fresh = layer->current.fresh;
    double t0 = 0.0, t1 = 0.0;
    AdvanceRun(li, layer->current, delta, t0, t1);
    if (Stale(li, serial, bind)) return;
    // Transitions are not evaluated during a blend, so it runs to its end unless Play, CrossFade
    // or their like interrupt it.
    if (layer->inTransition) {
        double n0 = 0.0, n1 = 0.0;
        AdvanceRun(li, layer->next, delta, n0, n1);
        if (Stale(li, serial, bind)) return;
        // The blend progresses by the size of the step, so it also finishes when the animator
        // plays backwards.
        layer->elapsed += std::fabs(delta);
        if (layer->elapsed + kTimeEpsilon >= layer->duration) FinishTransition(li);
    } else {
        EvaluateTransitions(li, t0, t1, fresh);
    }
    // The layer's serial is not compared here, since a blend started or finished above changes it
    // as a matter of course. A fresh pointer and serial are taken for the updates instead.
    if (bindSerial_ != bind || IsDestroyed()) return;
    layer = &layers_[static_cast<size_t>(li)];
    serial = layer->serial;
    // Update for the states that were running through the whole advance; a state just started gets
    // its enter first, in the next update.
    StateRun current = layer->current, next = layer->next;
    if (!current.enterPending)
        CallBehaviours(li, current, "OnStateUpdate", [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateUpdate(*this, info, li);
        });
    // An update callback of the current state may have called Play; the copied next run would then
    // no longer belong to the layer.
    if (Stale(li, serial, bind)) return;
    if (layer->inTransition && !next.enterPending)
        CallBehaviours(li, next, "OnStateUpdate", [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateUpdate(*this, info, li);
        });
}

void Animator::Advance(float deltaTime) {
    // The animator's speed scales the frame step for states and blends alike; a negative value
    // reverses the states.
    const double delta = static_cast<double>(deltaTime) * speed_;
    const uint64_t bind = bindSerial_;
    for (int li = 0; li < layerCount(); ++li) {
        AdvanceLayer(li, delta);
        // After a rebind the remaining indices would refer to new layers, which start with the
        // next frame instead.
        if (bindSerial_ != bind || IsDestroyed()) return;
    }
}

}  // namespace engine
