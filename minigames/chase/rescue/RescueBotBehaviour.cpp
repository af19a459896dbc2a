/*
 * Keeps one state object per kind and runs at most one at a time, ending the old before starting
 * the new. States have to be registered before a spawn, since an absent kind is skipped silently
 * while currentState still takes its value. OnRestartSystem begins each life and is the only way
 * out of Death.
 */
#include "minigames/chase/rescue/RescueBotBehaviour.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/BotProfile.h"

namespace Rescue {

bool RescueBotBehaviour::AddState(IState& state, engine::Behaviour& owner) {
    const ::Rescue::BotState kind = state.BotState();
    auto it = botStates.find(kind);
    // Registering the same state again passes, and an entry whose owner was destroyed may be
    // replaced.
    if (it != botStates.end() && it->second.owner && it->second.state != &state) {
        engine::Debug::LogError(fmt::format("RescueBotBehaviour: state {} is registered twice on {}; the second is ignored.",
                                            static_cast<int>(kind), gameObject().name),
                                this);
        return false;
    }
    botStates[kind] = {engine::Ref<engine::Behaviour>(owner), &state};
    return true;
}

IState* RescueBotBehaviour::StateOf(::Rescue::BotState kind) const {
    const auto it = botStates.find(kind);
    // The state is a bare pointer into its component, so the owner is checked before the pointer
    // is handed out.
    if (it == botStates.end() || !it->second.owner) return nullptr;
    return it->second.state;
}

void RescueBotBehaviour::EnterState(::Rescue::BotState kind) {
    if (IState* state = StateOf(kind)) state->StartState();
}

void RescueBotBehaviour::ExitState(::Rescue::BotState kind) {
    if (IState* state = StateOf(kind)) state->EndState();
}

void RescueBotBehaviour::OnRestartSystem(::Rescue::BotProfile& profile) {
    // A bot put away alive at a level's end left its state running: end it before the new life.
    ExitState(currentState);
    botProfile = engine::Ref<::Rescue::BotProfile>(profile);
    botData = profile.BotData;
    currentState = profile.startState;
    if (engine::Transform* root = parentTransform.Get()) {
        root->SetPosition(profile.startingPosition);
        root->SetLocalRotation(engine::Quaternion::Euler(profile.startRotation));
    }
    // Last, so the starting state sees the new profile, data and position.
    EnterState(currentState);
}

void RescueBotBehaviour::ChangeState(::Rescue::BotState toState) {
    if (currentState == ::Rescue::BotState::Death || currentState == toState) return;
    ExitState(currentState);
    // Set before the new state starts, so a change requested from within StartState works from the
    // right state.
    currentState = toState;
    EnterState(currentState);
}

int RescueBotBehaviour::GetCurrentRig() const {
    const engine::Animator* a = animator.Get();
    // A "Weapon" of 3 gives rig 2; 0 gives -1, the same answer as having no animator.
    return a ? a->GetInteger("Weapon") - 1 : -1;
}

}  // namespace Rescue
