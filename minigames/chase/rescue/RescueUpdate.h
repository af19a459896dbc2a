#pragma once
// The shooter's switchable frame driver: off until first person begins.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace Rescue {

class RescueUpdate : public engine::Behaviour {
public:
    bool isActive = false;
    engine::Event<> OnFixedUpdate;
    engine::Event<> OnUpdate;

    void ActivateSystem() { isActive = true; }
    void DeactivateSystem() { isActive = false; }
    void Update() override {
        if (isActive) OnUpdate.Invoke();
    }
    void FixedUpdate() override {
        if (isActive) OnFixedUpdate.Invoke();
    }
};

}  // namespace Rescue
