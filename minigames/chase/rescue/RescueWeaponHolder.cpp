/*
 * Plays and stops a weapon's shot sound through the sound manager, choosing the sound and volume
 * by who is firing.
 */
#include "minigames/chase/rescue/RescueWeaponHolder.h"

#include "core/sound/SoundManager.h"
#include "engine/math/Random.h"

namespace Rescue {

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

void RescueWeaponHolder::PlaySound(bool isBot) {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    if (!isBot) {
        // Only the Semigun varies its volume from shot to shot; the player's other weapons pass
        // the fixed value.
        const float volume = weaponData.type == WeaponType::Semigun ? engine::Random::Range(0.7f, 1.0f) : -1.0f;
        sound->PlaySeries(weaponData.shootSound, 0.03f, volume);
        return;
    }
    // Bots fire more quietly. A Pistol sound is swapped for its bot variant, the bot rifle sound
    // plays as it is, and a bot weapon with any other sound stays silent.
    const float volume = engine::Random::Range(0.1f, 0.3f);
    if (weaponData.shootSound == WhichSound::Pistol) sound->PlaySeries(WhichSound::ShooterBot_Pistol, 0.05f, volume);
    else if (weaponData.shootSound == WhichSound::ShooterBot_Rifle) sound->PlaySeries(WhichSound::ShooterBot_Rifle, 0.05f, volume);
}

void RescueWeaponHolder::StopSound() {
    if (SoundManager* sound = SoundManager::instance()) sound->Stop(weaponData.shootSound);
}

}  // namespace Rescue
