/*
 * Clears a pending "Hit" on the animator that leaves the state, and registers the behaviour under
 * its name.
 */
#include "minigames/chase/rescue/TriggerResetter.h"

#include "engine/anim/Animator.h"

void TriggerResetter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) { animator.ResetTrigger("Hit"); }

void TriggerResetter::Register() { engine::StateMachineBehaviour::Register<TriggerResetter>(kName); }
