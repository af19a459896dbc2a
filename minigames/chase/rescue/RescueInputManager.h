#pragma once
// The player's one touch: press, hold and release, unless it began on the HUD.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace Rescue {

class RescueInputManager : public engine::Behaviour {
public:
    bool isActive = false;
    bool isInputDown = false;
    engine::Event<> OnMouseDown;
    engine::Event<> OnMouseDrag;
    engine::Event<> OnMouseUp;

    void ActivateSystem() { isActive = true; }
    void DeactivateSystem() { isActive = false; }
    void OnUpdate() {
        if (isActive) HandleInputs();
    }
    // A reload ends the touch; holding on does nothing until the next press.
    void OnWeaponReload() {
        isInputDown = false;
        OnMouseUp.Invoke();
    }
    void HandleInputs();
};

}  // namespace Rescue
