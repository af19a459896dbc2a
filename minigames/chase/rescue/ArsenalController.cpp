#include "minigames/chase/rescue/ArsenalController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

RescueWeaponHolder* ArsenalController::GetWeaponHolder(int32_t weaponID) {
    RescueWeaponHolder* found = nullptr;
    for (const auto& ref : weaponHolders)
        if (RescueWeaponHolder* h = ref.Get(); h && h->weaponData.weaponID == weaponID) {
            found = h;
            break;
        }
    if (!found) {
        engine::Debug::LogError(fmt::format("ArsenalController: no weapon {}; the first one is given.", weaponID), this);
        for (const auto& ref : weaponHolders)
            if ((found = ref.Get())) break;
    }
    if (!found) return nullptr;
    found->Refill();
    found->gameObject().SetActive(true);
    return found;
}

}  // namespace Rescue
