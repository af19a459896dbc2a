#pragma once
// The first-person weapons, one holder per weapon id.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rescue {

class RescueWeaponHolder;

class ArsenalController : public engine::Behaviour {
public:
    std::vector<engine::Ref<RescueWeaponHolder>> weaponHolders;

    // The holder of that id, filled and shown. An id the arsenal lacks gets its first weapon, with
    // an error line, so the level stays playable.
    RescueWeaponHolder* GetWeaponHolder(int32_t weaponID);
};

}  // namespace Rescue
