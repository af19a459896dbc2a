#pragma once
// Code attached to an animator state. Controllers in content name behaviours by the names their
// classes are registered under; each animator gets its own instances. Enter runs in the first
// animator update after the state starts, Update after each later advance, Exit when the state is
// left (at the end of a cross-fade out of it, or at once on a jump).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    // A new instance of the behaviour registered under the name, or null.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace engine
