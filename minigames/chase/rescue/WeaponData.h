#pragma once
// One weapon of the rescue shooter, as authored content. The inventory reads the stats it shows and
// the id it equips; the shooter reads the rest.
#include <cstdint>
#include "core/sound/WhichSound.h"
#include "engine/math/Vector3.h"

namespace Rescue {

// The kind of a weapon; the basic weapon of a kind has the kind's number as its id.
enum class WeaponType : int32_t { Pistol = 1, Rifle = 2, Semigun = 3, Shotgun = 4 };

struct WeaponData {
    WeaponType type = WeaponType::Pistol;
    // Below 6 a basic weapon (1 to 4, one per kind); 6 or more a skinned weapon with its own id.
    int32_t weaponID = 1;
    bool isBuckShot = false;
    bool CanRapidFire = false;
    float reFireDuration = 0.0f;  // seconds between two shots
    float recoilAmount = 0.0f;
    int32_t maxAmmo = 0;
    int32_t damage = 0;
    bool isLeftHand = false;
    bool isReloadLeftHand = false;
    float reloadSpeed = 1.0f;  // playback-speed multiplier of the reload animation
    ZeltaSDK::WhichSound shootSound{};
    engine::Vector3 startPosition{};
    engine::Vector3 startRotation{};
    engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
    bool hasReloadRotation = false;
    engine::Vector3 r_startPosition{};
    engine::Vector3 r_startRotation{};
    engine::Vector3 r_startScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Rescue
