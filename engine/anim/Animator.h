#pragma once
// Plays named states on one layer and cross-fades between them over a fixed time of scaled time,
// advanced once a frame at the animator stage. Enough for callers that wait on a transition and read
// the current clip; the content-defined controller (parameters, conditions, events) builds on it.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorClipInfo.h"
#include "engine/objects/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    // Builders and tests declare the states; clips stay at a stable address for clip infos.
    void AddState(std::string stateName, AnimationClip clip);

    // Jumps to the state at once, ending any transition. An unknown name logs a warning.
    void Play(std::string_view stateName);
    // Starts a transition into the state lasting `fixedTransitionDuration` seconds of scaled time;
    // 0 or less switches at once. An unknown name logs a warning.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration);

    // There is one layer (index 0); other indices read as no transition and no clip.
    bool IsInTransition(int layerIndex) const;
    // The clip of the current state, the source state while a transition runs; empty without one.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;

    void Awake() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    class Registry;

    int FindState(std::string_view stateName, const char* caller) const;
    void Advance(float deltaTime);

    std::deque<State> states_;
    int current_ = -1;
    int next_ = -1;
    double transitionDuration_ = 0.0;
    double transitionElapsed_ = 0.0;
};

}  // namespace engine
