/*
 * Switches the animator's whole object off, whichever state or layer reports the exit.
 */
#include "core/ui/CloseGameObject.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"

void CloseGameObject::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.gameObject().SetActive(false);
}
