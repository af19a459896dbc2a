#pragma once
// One weapon model with its stats and its magazine. The arsenal hands one out for the first-person
// arms; the third-person body carries its own, named by the same id.
#include <algorithm>
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class Transform;
}

namespace Rescue {

class RescueWeaponHolder : public engine::Behaviour {
public:
    WeaponData weaponData;
    engine::Ref<engine::Transform> bulletPivot;
    int32_t currentAmmo = 0;

    int32_t GetAmmo() const { return currentAmmo; }
    // 0..100 of a full magazine.
    float AmmoPercentage() const {
        return weaponData.maxAmmo > 0 ? std::clamp(100.0f * static_cast<float>(currentAmmo) / weaponData.maxAmmo, 0.0f, 100.0f)
                                      : 0.0f;
    }
    void Refill() { currentAmmo = weaponData.maxAmmo; }
    // Back to the arsenal: out of the hands.
    void BreakWeapon() { gameObject().SetActive(false); }
};

}  // namespace Rescue
