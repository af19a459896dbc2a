#pragma once
// A bot's equipment: the gun from the arsenal in its right hand at each spawn, back to the arsenal
// at its death.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

class EquipmentController : public engine::Behaviour {
public:
    engine::Ref<ArsenalController> arsenal;
    engine::Ref<engine::Transform> rightHandTransform;
    engine::Ref<RescueWeaponHolder> weapon;

    RescueWeaponHolder* ActiveWeapon() const { return weapon.Get(); }
    template <class Profile>
    void WearEquipment(const Profile& profile) {
        ArsenalController* a = arsenal.Get();
        RescueWeaponHolder* gun = a ? a->GetWeaponHolder(profile.weaponData) : nullptr;
        weapon = engine::Ref<RescueWeaponHolder>(gun);
        if (!gun) return;
        gun->Init();
        if (engine::Transform* hand = rightHandTransform.Get()) gun->transform().SetParent(hand, false);
    }
    void BreakAllEquipments() {
        if (RescueWeaponHolder* gun = weapon.Get()) gun->BreakWeapon();
        weapon = {};
    }
};

}  // namespace Rescue
