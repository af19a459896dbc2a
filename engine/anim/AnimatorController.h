#pragma once
// A state machine an animator runs, as content defines it: parameters, clips and layers of states
// with transitions. The companion records below exist only as parts of a controller.
//
// The JSON form (content/Animators/*.json):
//   { "name": "Officer",
//     "parameters": [ { "name": "Run", "type": "Bool", "default": false },   // Float, Int, Bool, Trigger
//                     { "name": "Walk", "type": "Float", "default": 1 } ],
//     "clips": [ { "name": "idle", "length": 1.0, "loop": true,
//                  "events": [ { "time": 0.5, "function": "Step", "float": 0, "int": 0, "string": "" } ] } ],
//     "layers": [ { "name": "Base Layer", "weight": 1, "defaultState": "Idle",
//                   "states": [ { "name": "Idle", "clip": "idle", "speed": 1, "speedParameter": "Walk",
//                                 "tag": "", "behaviours": [ "ResetOnExit" ],
//                                 "transitions": [ { "to": "Run", "hasExitTime": false, "exitTime": 1,
//                                                    "duration": 0.25, "fixedDuration": true, "offset": 0,
//                                                    "conditions": [ { "parameter": "Run", "mode": "If" } ] } ] } ],
//                   "anyState": [ { "to": "Die", "canTransitionToSelf": false,
//                                   "conditions": [ { "parameter": "Dead", "mode": "If" } ] } ] } ] }
// Condition modes: If, IfNot, Greater, Less, Equals, NotEqual (with "threshold"). Defaults: speed 1,
// no exit time (exitTime 1 when on), duration 0 in seconds, offset 0, any-state transitions may go to
// the state they start from. A layer's default state is its first unless named; a state without a
// clip lasts one second.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// The usual condition of a code-built transition: a trigger or bool parameter, no threshold.
inline AnimatorCondition ConditionOn(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If) {
    return AnimatorCondition{mode, std::move(parameter), 0.0f};
}

struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;         // normalised time of the source state
    bool hasFixedDuration = true;  // duration in seconds, else in source-state lengths
    float duration = 0.0f;
    float offset = 0.0f;           // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::string clip;  // empty: no clip
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed; empty for none
    std::vector<std::string> behaviours;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;  // empty: the first state
    std::deque<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    const AnimatorState* FindState(std::string_view stateName) const;
    AnimatorState* FindState(std::string_view stateName);
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    // Throws FormatError naming what is wrong.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json);
    // Null, with an error log, when the file is missing or wrong.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

    std::vector<AnimatorControllerParameter> parameters;
    // Stable addresses for clip infos. Add clips through AddClip once animators play the controller:
    // they resolve clip names again only when AddClip moves clipRevision on.
    std::deque<AnimationClip> clips;
    std::deque<AnimatorControllerLayer> layers;

    // Builders for controllers made in code.
    AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorControllerParameterType type);
    AnimationClip& AddClip(AnimationClip clip);
    AnimatorControllerLayer& AddLayer(std::string layerName, float weight = 1.0f);
    // Adds a state to a layer (the first layer when there is only one), playing the named clip.
    AnimatorState& AddState(std::string stateName, std::string clipName, int layerIndex = 0);

    std::vector<const AnimationClip*> animationClips() const override;
    const AnimationClip* ResolveClip(std::string_view clipName) const override;
    const AnimatorController* sourceController() const override { return this; }
    uint64_t clipRevision() const override { return clipRevision_; }

private:
    uint64_t clipRevision_ = 0;
};

}  // namespace engine
