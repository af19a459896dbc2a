#include "minigames/chase/rescue/BulletProjectile.h"

#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

void BulletProjectile::Open(const RescueWeaponHolder& weapon) {
    damage = weapon.weaponData.damage;
    isFlying = true;
    gameObject().SetActive(true);
}

}  // namespace Rescue
