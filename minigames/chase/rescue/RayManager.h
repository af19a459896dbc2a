#pragma once
// The aim ray that colours the crosshair when it lies on an enemy.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace Rescue {

class RayManager : public engine::Behaviour {
public:
    engine::Event<bool> OnHitEnemy;
};

}  // namespace Rescue
