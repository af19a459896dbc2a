/*
 * Holds a weapon's record together with the live state of its magazine, and answers the shooter's
 * questions about both. The record and the return event are filled in first; Init then shows the
 * weapon with a full magazine, FireWeapon and ReloadWeapon move the count, and BreakWeapon gives
 * the object back. Apart from the ammunition count, the getters read straight from the record, so
 * a changed record takes effect at once, but the rounds already loaded stay as they were until the
 * next Init or reload.
 */
#pragma once
// One weapon object, the player's and the bots' alike: its record, its muzzle, its arm animations
// and its magazine. The arsenal hands it out and takes it back through the return event.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class ParticleSystem;
class RuntimeAnimatorController;
class Transform;
}  // namespace engine

namespace Rescue {

class RescueWeaponHolder : public engine::Behaviour {
public:
    using ReturnEvent = engine::Event<RescueWeaponHolder*>;

    WeaponData weaponData;
    // Handed out by GetPivotTransform, which gives null when no pivot is bound.
    engine::Ref<engine::Transform> bulletPivot;
    std::shared_ptr<engine::RuntimeAnimatorController> runtimeAnimatorController;
    engine::Ref<engine::ParticleSystem> fireParticle;
    // Rounds left in the magazine, which is separate from weaponData.maxAmmo, the size of a full
    // one.
    int32_t ammo = 0;
    // Shared with whoever listens for returned weapons. It may be null, and BreakWeapon handles
    // that case.
    std::shared_ptr<ReturnEvent> returnWeaponToPool;

    engine::Transform* GetPivotTransform() const { return bulletPivot.Get(); }
    WeaponType GetWeaponType() const { return weaponData.type; }
    int32_t GetWeaponID() const { return weaponData.weaponID; }
    int32_t GetAmmo() const { return ammo; }
    int32_t GetDamage() const { return weaponData.damage; }
    float GetReFireDuration() const { return weaponData.reFireDuration; }
    float GetReloadSpeed() const { return weaponData.reloadSpeed; }
    engine::Vector3 GetStartScale() const { return weaponData.startScale; }
    engine::Vector3 GetStartPosition() const { return weaponData.startPosition; }
    engine::Vector3 GetStartRotation() const { return weaponData.startRotation; }
    engine::Vector3 GetReloadStartScale() const { return weaponData.r_startScale; }
    engine::Vector3 GetReloadStartPosition() const { return weaponData.r_startPosition; }
    engine::Vector3 GetReloadStartRotation() const { return weaponData.r_startRotation; }
    bool IsLeftHand() const { return weaponData.isLeftHand; }
    bool isReloadLeftHand() const { return weaponData.isReloadLeftHand; }
    bool needReloadPositionChange() const { return weaponData.hasReloadRotation; }
    bool IsBuckShot() const { return weaponData.isBuckShot; }
    bool CanRapidFire() const { return weaponData.CanRapidFire; }
    // True from the first shot on: with a magazine of 30, 29 rounds left gives true and 30 gives
    // false.
    bool IsAmmoUsed() const { return ammo < weaponData.maxAmmo; }
    // 0..100 of a full magazine; an empty record (no magazine) reads 0.
    float GetAmmoPercentage() const {
        // The multiplication by 100.0f and the casts keep this in floating point: 9 of 30 rounds
        // gives 30, where integer division would give 0. The check on maxAmmo also prevents a
        // division by zero.
        return weaponData.maxAmmo > 0 ? 100.0f * static_cast<float>(ammo) / static_cast<float>(weaponData.maxAmmo) : 0.0f;
    }
    float AmmoPercentage() const { return GetAmmoPercentage(); }

    // Shown, magazine full.
    void Init() {
        gameObject().SetActive(true);
        // Taken from the record, so weaponData must be set before Init.
        ammo = weaponData.maxAmmo;
    }
    // Takes one round without checking the count, so the caller makes sure that ammo is above zero
    // first.
    void FireWeapon() { --ammo; }
    void ReloadWeapon() { ammo = weaponData.maxAmmo; }
    void PlaySound(bool isBot);
    void StopSound();
    // Back to the arsenal.
    void BreakWeapon() {
        // With an event set, this only announces the return, and hiding the object is up to the
        // listener. Without one, the weapon hides itself.
        if (returnWeaponToPool) returnWeaponToPool->Invoke(this);
        else gameObject().SetActive(false);
    }
    void SetReturnEvent(std::shared_ptr<ReturnEvent> onReturn) { returnWeaponToPool = std::move(onReturn); }
};

}  // namespace Rescue
