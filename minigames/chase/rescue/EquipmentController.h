#pragma once
// Dresses a bot at every spawn: the armour piece its profile asks for, from the armour pool, on
// its bone, and its gun from the arsenal in the right hand. The piece fitted is kept, so the
// bot's death breaks it (it drops and goes back to its pool) along with handing the gun back.
#include <map>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/TransformData.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class Transform;
}

namespace Rescue {

class ArsenalController;
class BotArmorHolder;
class RescueWeaponHolder;

class EquipmentController : public engine::Behaviour {
public:
    // Bound to the armour pool: a piece of the kind, fitted to the bone with the pose.
    engine::Event<engine::Transform&, ArmorType, const TransformData&> GetEquipmentFromPool;
    engine::Ref<ArsenalController> arsenal;
    std::map<ArmorType, engine::Ref<engine::Transform>> armorTransformDictionary;
    std::map<ArmorType, TransformData> armorTransformDataDictionary;
    std::map<WeaponType, TransformData> weaponTransformData;
    engine::Ref<engine::Transform> helmetTransform;
    engine::Ref<engine::Transform> chestArmorTransform;
    TransformData helmetData;
    TransformData chestData;
    engine::Ref<engine::Transform> rightHandTransform;
    TransformData pistolTransformData;
    TransformData rifleTransformData;
    // The piece worn in this life, if any.
    engine::Ref<BotArmorHolder> armorHolder;

    void Awake() override;
    // At each spawn, from the bot's profile (any record carrying `armorType` and `weaponData`).
    template <class Profile>
    void WearEquipment(const Profile& botProfile) {
        WearEquipment(botProfile.armorType, botProfile.weaponData);
    }
    void WearEquipment(ArmorType armorType, const WeaponData& weaponData);
    // At the bot's death: the worn piece drops, the gun goes back to the arsenal.
    void BreakAllEquipments();
    RescueWeaponHolder* ActiveWeapon() const;

private:
    engine::Ref<RescueWeaponHolder> weapon;

    void FillMaps();
    bool Wears(const BotArmorHolder& piece) const;
};

}  // namespace Rescue
