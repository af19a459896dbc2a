/*
 * Takes health from the stored character value at a reset, then lets each hit lower it and pass
 * the result to the health bar, the hit listeners and the camera shake. Once health runs out,
 * isDead shuts GetHit until VitalityReset opens it again.
 */
#include "minigames/chase/rescue/PlayerVitality.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "persistence/DataModel.h"

namespace Rescue {

void PlayerVitality::VitalityReset(const RescueSkinData&) {
    isDead = false;
    // Whole points of the chosen character's health.
    baseHealthPoints = static_cast<int32_t>(ZeltaSDK::DataModel::SelectedCharacterHealth().Value());
    healthPoints = baseHealthPoints;
}

void PlayerVitality::GetHit(int32_t damage) {
    if (isDead) return;
    if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance())
        sound->PlayRandomSeries(ZeltaSDK::WhichSound::Shooter_Player_GetHit, 0.1f);
    // Integer division: 20 becomes 3, and anything below 6 becomes 0, though such a hit still
    // sounds, shakes and raises OnGetHit.
    if (const ArmHandler* arms = armHandler.Get(); arms && arms->isStand) damage /= kStandingDivisor;
    healthPoints -= damage;
    ChangeHealthBar.Invoke(MHelper::GetPercentage(static_cast<float>(healthPoints), 0.0f, static_cast<float>(baseHealthPoints)) / 100.0f);
    OnGetHit.Invoke();
    shakeTween.Kill();
    if (engine::Transform* camera = cam.Get())
        shakeTween = engine::Tweens::ShakeRotation(*camera, 0.3f, 2.0f, 10, 90.0f, true, engine::ShakeRandomnessMode::Full);
    if (healthPoints <= 0) {
        // Set before the event, so a hit caused by a listener is ignored and OnDeath cannot be
        // raised twice.
        isDead = true;
        OnDeath.Invoke();
    }
}

}  // namespace Rescue
