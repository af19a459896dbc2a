#pragma once
// The officer's humanoid record handed to the officer's root at each level start. Neither value
// sets the officer's health: that comes from the chosen character's stored health.
#include <cstdint>

#include "minigames/chase/rescue/HumanoidData.h"

namespace Rescue {

struct RescueSkinData : HumanoidData {
    int32_t skinID = 0;
};

}  // namespace Rescue
