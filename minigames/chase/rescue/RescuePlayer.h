/*
 * Declares the officer as a source of events: Attack raises OnWeaponFire and does nothing else, so
 * the bullets and the bots' reaction belong to whoever listens.
 */
#pragma once
// The officer's humanoid root in first person: the weapon in hand and the camera roll at death.
#include <cstdint>

#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/chase/rescue/RayManager.h"
#include "minigames/chase/rescue/RescueHumanoid.h"
#include "minigames/chase/rescue/RescueSkinData.h"

namespace engine {
class Transform;
}

namespace Rescue {

class RescueWeaponHolder;

class RescuePlayer : public RescueHumanoid {
public:
    // The scene points this at its DropCamera, the view itself, not at the object named FpsCamera.
    // Death and ResetPlayer write its local rotation.
    engine::Ref<engine::Transform> fpsCam;
    engine::Event<RescueWeaponHolder*> OnWeaponEquipt;
    engine::Event<> OnWeaponFire;
    engine::Ref<RayManager> rayManager;

    void ResetPlayer(const RescueSkinData& data);
    void Death() override;
    void EquipWeapon(RescueWeaponHolder* weapon);
    void UnEquipWeapon();
    void EquipMiniGun();
    void Attack() override { OnWeaponFire.Invoke(); }

    RescueWeaponHolder* CurrentWeapon() const { return currentWeapon.Get(); }

private:
    engine::Ref<engine::Transform> arsenalTransform;
    engine::Ref<RescueWeaponHolder> currentWeapon;
};

}  // namespace Rescue
