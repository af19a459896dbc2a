#pragma once
// The root of a humanoid of the rescue shooter (the officer or a bot), holding its record.
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "minigames/chase/rescue/HumanoidData.h"

namespace Rescue {

class RescueHumanoid : public engine::Behaviour {
public:
    std::shared_ptr<const HumanoidData> humanoidData;

    virtual void Attack() = 0;
    virtual void Death() = 0;
};

}  // namespace Rescue
