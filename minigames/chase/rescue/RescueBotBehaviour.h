#pragma once
// A bot's state machine: patrol (or stand idle), combat, death. The state components register
// themselves when they are created; each spawn restarts the machine in the profile's start state.
#include <map>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/HumanoidData.h"
#include "minigames/chase/rescue/IState.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Rescue {

class BotProfile;

class RescueBotBehaviour : public engine::Behaviour {
public:
    struct Registered {
        engine::Ref<engine::Behaviour> owner;  // the state's component, so a destroyed one reads absent
        IState* state = nullptr;
    };

    std::map<::Rescue::BotState, Registered> botStates;
    engine::Ref<engine::Transform> parentTransform;
    ::Rescue::BotState startState = ::Rescue::BotState::Patrol;  // authoring only: the profile's is used
    engine::Ref<engine::Animator> animator;
    RescueBotData botData;
    engine::Ref<::Rescue::BotProfile> botProfile;
    ::Rescue::BotState currentState = ::Rescue::BotState::Patrol;

    // A kind registered twice is a template fault: the first stays and the second is reported.
    bool AddState(IState& state, engine::Behaviour& owner);
    void OnRestartSystem(::Rescue::BotProfile& profile);
    void ChangeState(::Rescue::BotState toState);
    void OnDeath() { ChangeState(::Rescue::BotState::Death); }
    void OnPlayerDetect() {}

    engine::Transform* GetParentTransform() const { return parentTransform.Get(); }
    engine::Animator* GetPlayerAnimator() const { return animator.Get(); }
    const RescueBotData& BotData() const { return botData; }
    ::Rescue::BotProfile* BotProfile() const { return botProfile.Get(); }
    // The aim rig of the weapon kind in hand: the animator's "Weapon" less one.
    int GetCurrentRig() const;

    IState* StateOf(::Rescue::BotState kind) const;

private:
    void EnterState(::Rescue::BotState kind);
    void ExitState(::Rescue::BotState kind);
};

}  // namespace Rescue
