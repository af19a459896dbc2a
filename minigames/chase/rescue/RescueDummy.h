#pragma once
// A target dummy of the tutorial level: it falls at its first hit and tells the tutorial.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace Rescue {

class RescueDummy : public engine::Behaviour {
public:
    engine::Event<> OnPuppetDown;
    bool isDown = false;

    void ResetDummy() { isDown = false; }
    void Fall() {
        if (isDown) return;
        isDown = true;
        OnPuppetDown.Invoke();
    }
};

}  // namespace Rescue
