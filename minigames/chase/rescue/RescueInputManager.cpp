/*
 * Turns mouse button 0 into press, drag and release events, with isInputDown remembering that the
 * press was accepted.
 */
#include "minigames/chase/rescue/RescueInputManager.h"

#include "core/timers/MHelper.h"
#include "engine/input/Input.h"

namespace Rescue {

void RescueInputManager::HandleInputs() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (MHelper::IsOverUI()) return;
        isInputDown = true;
        OnMouseDown.Invoke();
    }
    // The press frame also raises a drag, right after OnMouseDown, unless a listener cleared
    // isInputDown.
    if (engine::Input::GetMouseButton(0) && isInputDown) OnMouseDrag.Invoke();
    if (engine::Input::GetMouseButtonUp(0) && isInputDown) {
        isInputDown = false;
        OnMouseUp.Invoke();
    }
}

}  // namespace Rescue
