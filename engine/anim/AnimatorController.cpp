/*
 * Turns JSON text into an AnimatorController, and lets code build one piece by piece. LoadFile
 * reads a file and hands the text to Parse, which fills in parameters, clips and layers with their
 * states, then runs Check over the names once everything is present. Bad content is reported
 * through Fail as a FormatError: Parse lets it reach the caller, while LoadFile logs it and
 * returns null. The Add methods append directly and do not run Check, so names given there may
 * refer to things added later. States and clips are looked up by name with linear searches.
 */
#include "engine/anim/AnimatorController.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

using nlohmann::json;

// Being noreturn lets callers go straight on after a failed test, such as dereferencing an
// iterator, and lets Field end in its catch block without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw FormatError("Animator controller: " + where + ": " + what);
}

// Reads one optional value. A missing key and an explicit null both give the fallback; a value
// that cannot be converted to T fails the load. A node that is not an object has no keys, so it
// yields fallbacks too, and required fields are therefore tested for being empty by the caller.
template <class T>
T Field(const json& node, const char* key, T fallback, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        Fail(where, std::string("\"") + key + "\" has the wrong type");
    }
}

// Gives a list to iterate without copying it. The result refers into `node`, which must outlive
// it, or to the static empty array when the key is missing or null, so loops over optional lists
// simply run zero times.
const json& Array(const json& node, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return empty;
    if (!it->is_array()) Fail(where, std::string("\"") + key + "\" must be an array");
    return *it;
}

// The match is exact and case-sensitive: "Float" is accepted, "float" fails the load.
AnimatorControllerParameterType ParameterType(const std::string& text, const std::string& where) {
    static const std::map<std::string, AnimatorControllerParameterType> types = {
        {"Float", AnimatorControllerParameterType::Float},
        {"Int", AnimatorControllerParameterType::Int},
        {"Bool", AnimatorControllerParameterType::Bool},
        {"Trigger", AnimatorControllerParameterType::Trigger}};
    auto it = types.find(text);
    if (it == types.end()) Fail(where, "unknown parameter type \"" + text + "\"");
    return it->second;
}

AnimatorConditionMode ConditionMode(const std::string& text, const std::string& where) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    auto it = modes.find(text);
    if (it == modes.end()) Fail(where, "unknown condition mode \"" + text + "\"");
    return it->second;
}

// Builds a transition without looking up its destination or parameters, because a state may point
// to one listed further down. With only "to" given, it has no exit time, no conditions and a fixed
// duration of 0.
AnimatorStateTransition ParseTransition(const json& node, const std::string& where) {
    if (!node.is_object()) Fail(where, "a transition must be an object");
    AnimatorStateTransition t;
    t.destinationState = Field<std::string>(node, "to", "", where);
    if (t.destinationState.empty()) Fail(where, "a transition needs \"to\"");
    t.hasExitTime = Field<bool>(node, "hasExitTime", false, where);
    t.exitTime = Field<float>(node, "exitTime", 1.0f, where);
    t.hasFixedDuration = Field<bool>(node, "fixedDuration", true, where);
    t.duration = Field<float>(node, "duration", 0.0f, where);
    t.offset = Field<float>(node, "offset", 0.0f, where);
    t.canTransitionToSelf = Field<bool>(node, "canTransitionToSelf", true, where);
    for (const json& c : Array(node, "conditions", where)) {
        AnimatorCondition condition;
        condition.parameter = Field<std::string>(c, "parameter", "", where);
        // A condition without a mode counts as "If", so a bool or trigger test needs only its
        // parameter name.
        condition.mode = ConditionMode(Field<std::string>(c, "mode", "If", where), where);
        condition.threshold = Field<float>(c, "threshold", 0.0f, where);
        t.conditions.push_back(condition);
    }
    return t;
}

// Every name a controller refers to must exist, so a typo fails when the content loads.
void Check(const AnimatorController& controller) {
    // Collected up front because states and transitions refer to parameters and clips from any
    // layer. If a parameter name is repeated, the last one's type is used for the tests below.
    std::map<std::string, AnimatorControllerParameterType> parameters;
    for (const auto& p : controller.parameters) parameters[p.name] = p.type;
    std::set<std::string> clips;
    for (const auto& c : controller.clips) clips.insert(c.name);
    for (const auto& layer : controller.layers) {
        const std::string where = "layer \"" + layer.name + "\"";
        // An empty default state is allowed; only a name that matches no state of the layer fails.
        if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState))
            Fail(where, "no default state \"" + layer.defaultState + "\"");
        // Destinations are looked up in the transition's own layer, so a state of the same name in
        // another layer does not count. Parameters are shared by the whole controller.
        auto checkTransition = [&](const AnimatorStateTransition& t) {
            if (!layer.FindState(t.destinationState)) Fail(where, "no state \"" + t.destinationState + "\"");
            for (const auto& c : t.conditions)
                if (!parameters.count(c.parameter)) Fail(where, "no parameter \"" + c.parameter + "\"");
        };
        for (const auto& state : layer.states) {
            if (!state.clip.empty() && !clips.count(state.clip))
                Fail(where, "state \"" + state.name + "\" plays an unknown clip \"" + state.clip + "\"");
            // The type matters as well as the name, since the parameter multiplies the state's
            // speed: an Int parameter of the right name still fails.
            if (!state.speedParameter.empty()) {
                auto it = parameters.find(state.speedParameter);
                if (it == parameters.end() || it->second != AnimatorControllerParameterType::Float)
                    Fail(where, "state \"" + state.name + "\" needs a float parameter \"" + state.speedParameter + "\"");
            }
            for (const auto& t : state.transitions) checkTransition(t);
        }
        for (const auto& t : layer.anyStateTransitions) checkTransition(t);
    }
}

}  // namespace

// The first state of that name wins, so a later duplicate cannot be reached by name. The pointer
// refers into the layer's own list; null means there is no such state.
const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Throws FormatError on bad text or content and returns a controller only once it is complete and
// checked, so a caller never gets a half-filled one.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {  // a number too large for a double is not a parse_error
        Fail("text", e.what());
    }
    if (!root.is_object()) Fail("text", "the controller must be an object");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = Field<std::string>(root, "name", "", "controller");
    for (const json& p : Array(root, "parameters", "parameters")) {
        const std::string where = "parameters";
        AnimatorControllerParameter parameter;
        parameter.name = Field<std::string>(p, "name", "", where);
        if (parameter.name.empty()) Fail(where, "a parameter needs a name");
        parameter.type = ParameterType(Field<std::string>(p, "type", "Float", where), where);
        // Read by hand rather than through Field, because the JSON type allowed depends on the
        // parameter's type. A Float takes 1 or 1.5, an Int takes 1 but not 1.5, and Bool and
        // Trigger take only true or false, so 0 fails. Without a default the parameter keeps its
        // initial value.
        auto it = p.find("default");
        if (it != p.end() && !it->is_null()) {
            if (parameter.type == AnimatorControllerParameterType::Float && it->is_number()) parameter.defaultFloat = it->get<float>();
            else if (parameter.type == AnimatorControllerParameterType::Int && it->is_number_integer()) parameter.defaultInt = it->get<int>();
            else if (it->is_boolean() && parameter.type != AnimatorControllerParameterType::Float &&
                     parameter.type != AnimatorControllerParameterType::Int)
                parameter.defaultBool = it->get<bool>();
            else Fail(where, "the default of \"" + parameter.name + "\" has the wrong type");
        }
        controller->parameters.push_back(parameter);
    }
    for (const json& c : Array(root, "clips", "clips")) {
        AnimationClip clip;
        clip.name = Field<std::string>(c, "name", "", "clips");
        const std::string where = "clip \"" + clip.name + "\"";
        if (clip.name.empty()) Fail("clips", "a clip needs a name");
        clip.length = Field<float>(c, "length", 0.0f, where);
        // A length of 0 passes, and is also what a clip without "length" gets.
        if (clip.length < 0.0f) Fail(where, "the length must not be negative");
        clip.isLooping = Field<bool>(c, "loop", false, where);
        for (const json& e : Array(c, "events", where)) {
            AnimationEvent event;
            event.functionName = Field<std::string>(e, "function", "", where);
            event.time = Field<float>(e, "time", 0.0f, where);
            event.floatParameter = Field<float>(e, "float", 0.0f, where);
            event.intParameter = Field<int>(e, "int", 0, where);
            event.stringParameter = Field<std::string>(e, "string", "", where);
            clip.events.push_back(event);
        }
        // The clip revision is left alone here, unlike in AddClip: the controller is new, so no
        // animator can have looked up its clips yet.
        controller->clips.push_back(clip);
    }
    for (const json& l : Array(root, "layers", "layers")) {
        AnimatorControllerLayer layer;
        layer.name = Field<std::string>(l, "name", "", "layers");
        const std::string where = "layer \"" + layer.name + "\"";
        layer.defaultWeight = Field<float>(l, "weight", 1.0f, where);
        layer.defaultState = Field<std::string>(l, "defaultState", "", where);
        for (const json& s : Array(l, "states", where)) {
            AnimatorState state;
            state.name = Field<std::string>(s, "name", "", where);
            if (state.name.empty()) Fail(where, "a state needs a name");
            state.tag = Field<std::string>(s, "tag", "", where);
            state.clip = Field<std::string>(s, "clip", "", where);
            state.speed = Field<float>(s, "speed", 1.0f, where);
            state.speedParameter = Field<std::string>(s, "speedParameter", "", where);
            // The names are stored as they are, and Check does not test them. One entry that is
            // not a string, as in ["A", 3], fails the whole load.
            state.behaviours = Field<std::vector<std::string>>(s, "behaviours", {}, where);
            for (const json& t : Array(s, "transitions", where)) state.transitions.push_back(ParseTransition(t, where));
            layer.states.push_back(std::move(state));
        }
        for (const json& t : Array(l, "anyState", where)) layer.anyStateTransitions.push_back(ParseTransition(t, where));
        controller->layers.push_back(std::move(layer));
    }
    // A missing "layers" key reads as an empty list, so a document of just {} gets this far and is
    // refused here.
    if (controller->layers.empty()) Fail("layers", "a controller needs at least one layer");
    // Must come after every layer is read, since only then can forward references be resolved: an
    // "Idle" state may have a transition to "Run" listed after it.
    Check(*controller);
    return controller;
}

// Returns null, after logging, for a file that cannot be opened and for content that Parse
// refuses. Other exceptions pass through to the caller.
std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    // Binary mode passes the bytes to the parser unchanged, without line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Animator controller not found: " + path);
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        // An empty file arrives as an empty string, which is not valid JSON, so it ends in the
        // catch below like other bad content.
        return Parse(buffer.str());
    } catch (const FormatError& e) {
        Debug::LogError(std::string(e.what()) + " (" + path + ")");
        return nullptr;
    }
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(p);
    return parameters.back();
}

// Raising the revision tells animators that the clips they cached per state are out of date.
// Without it, a state whose clip was added after the animator looked it up could go on without
// that clip.
AnimationClip& AnimatorController::AddClip(AnimationClip clip) {
    clips.push_back(std::move(clip));
    ++clipRevision_;
    return clips.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float weight) {
    AnimatorControllerLayer layer;
    layer.name = std::move(layerName);
    layer.defaultWeight = weight;
    layers.push_back(std::move(layer));
    return layers.back();
}

// Appends a state without checking that the clip exists or that the name is new, so the clip may
// be added afterwards.
AnimatorState& AnimatorController::AddState(std::string stateName, std::string clipName, int layerIndex) {
    // Lets the first AddState work on an empty controller with layer index 0. Any other index
    // still throws below, with the new layer already in place.
    if (layers.empty()) AddLayer("Base Layer");
    if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= layers.size())
        throw IndexOutOfRange("Animator controller layer index out of range.");
    AnimatorState state;
    state.name = std::move(stateName);
    state.clip = std::move(clipName);
    auto& layer = layers[static_cast<size_t>(layerIndex)];
    layer.states.push_back(std::move(state));
    return layer.states.back();
}

// The pointers refer to the controller's own clips, in the order they were added, and must not
// outlive it.
std::vector<const AnimationClip*> AnimatorController::animationClips() const {
    std::vector<const AnimationClip*> out;
    for (const auto& c : clips) out.push_back(&c);
    return out;
}

// Returns the first clip of that name, or null when none matches. A parsed clip always has a name,
// so in a controller that holds only parsed clips a state without a clip resolves to null.
const AnimationClip* AnimatorController::ResolveClip(std::string_view clipName) const {
    for (const auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

}  // namespace engine
