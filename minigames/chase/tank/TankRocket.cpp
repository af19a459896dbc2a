/*
 * Flies one reusable rocket: Fire arms it, FixedUpdate moves it, and Explode ends the flight,
 * whether the cause is time, height or a contact. isFired gates both the movement and the
 * contacts, so a spent rocket stays where it burst until the next Fire.
 */
#include "minigames/chase/tank/TankRocket.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/tank/TankDamageGetter.h"
#include "minigames/chase/tank/TankGameManager.h"

namespace TankLevel {

// dir is not normalised here, so its length scales the speed; pass a unit vector to get moveSpeed.
void TankRocket::Fire(engine::Vector3 dir) {
    isDone = false;
    lifeTime = 0.0f;
    direction = dir;
    isFired = true;
    if (auto* m = model.Get()) m->SetActive(true);
    if (auto* e = explosion.Get()) e->SetActive(false);
}

void TankRocket::FixedUpdate() {
    if (!isFired) return;
    const float step = engine::Time::fixedDeltaTime();
    lifeTime += step;
    transform().SetPosition(transform().position() + direction * (moveSpeed * step));
    if (lifeTime > kLifeSeconds || transform().position().y < kGroundHeight) Explode();
}

void TankRocket::Explode() {
    isDone = true;
    isFired = false;
    if (auto* m = model.Get()) m->SetActive(false);
    if (auto* e = explosion.Get()) e->SetActive(true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Explosion);
    ZeltaSDK::Helper::Vibrate(VibrationType::Hard);
    if (TankGameManager* manager = gameManager.Get()) manager->ShakeCam();
}

void TankRocket::OnTriggerEnter(engine::Collider& other) {
    // Zones (the finish, the traffic waves, the aim probe) are no contact.
    if (isDone || !isFired || other.isTrigger()) return;
    GameManager* game = GameManager::instance();
    if (other.CompareTag("EnemyCar")) {
        // Explode clears isFired before the damage is dealt, so another collider touched in the
        // same step finds the rocket spent and cannot cost a second hit.
        Explode();
        if (auto* target = other.GetComponent<TankDamageGetter>()) target->TakeDamage(damage);
        if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    } else if (other.CompareTag("Car")) {
        // Only the radio feedback happens here; a traffic car plays its own reaction in
        // ConstantMove::OnTriggerEnter.
        Explode();
        if (game) game->ShowRadioFeedback(RadioFeedback::Negative);
    } else {
        Explode();
    }
}

}  // namespace TankLevel
