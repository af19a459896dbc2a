/*
 * Swaps a bot's armour and gun at each spawn and lets go of both at its death. WearEquipment first
 * releases what is left from the last life, then asks for armour through an event and for a gun
 * from the arsenal. The event hands nothing back, so the fitted piece is looked up among the
 * bone's children. Both references are cleared after release, so a second BreakAllEquipments finds
 * nothing to break.
 */
#include "minigames/chase/rescue/EquipmentController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

void EquipmentController::Awake() { FillMaps(); }

void EquipmentController::FillMaps() {
    // Assignment replaces each whole map with copies of the fields, so a bone or pose changed
    // later counts from the next call. ArmorType::none has no entry.
    armorTransformDictionary = {{ArmorType::helmet, helmetTransform}, {ArmorType::chestArmor, chestArmorTransform}};
    armorTransformDataDictionary = {{ArmorType::helmet, helmetData}, {ArmorType::chestArmor, chestData}};
    weaponTransformData = {{WeaponType::Pistol, pistolTransformData}, {WeaponType::Rifle, rifleTransformData}};
}

RescueWeaponHolder* EquipmentController::ActiveWeapon() const { return weapon.Get(); }

bool EquipmentController::Wears(const BotArmorHolder& piece) const {
    // A piece shot off earlier may already be on another bot: only the one still on our bone counts.
    if (!piece.IsActive()) return false;
    for (const auto& [type, bone] : armorTransformDictionary)
        if (bone && piece.transform().parent() == bone.Get()) return true;
    return false;
}

void EquipmentController::WearEquipment(ArmorType armorType, const WeaponData& weaponData) {
    // The maps follow the bones and poses set after creation.
    FillMaps();
    // What a bot put away alive still holds goes back first, without a fall.
    if (BotArmorHolder* piece = armorHolder.Get(); piece && Wears(*piece)) piece->ReturnToPool();
    armorHolder = {};
    if (RescueWeaponHolder* gun = weapon.Get()) gun->BreakWeapon();
    weapon = {};

    // Either kind of listener is enough. With neither, the bot goes without armour and no error is
    // logged.
    if (armorType != ArmorType::none && GetEquipmentFromPool.GetPersistentEventCount() + GetEquipmentFromPool.ListenerCount() > 0) {
        const auto bone = armorTransformDictionary.find(armorType);
        if (bone == armorTransformDictionary.end() || !bone->second) {
            engine::Debug::LogError(fmt::format("EquipmentController: no bone for armour kind {}.", static_cast<int32_t>(armorType)), this);
        } else {
            engine::Transform& slot = *bone->second;
            GetEquipmentFromPool.Invoke(slot, armorType, armorTransformDataDictionary[armorType]);
            // Other pieces may hang below this bone, so a match must be active, a direct child and
            // of the requested kind. If several match, the last one is kept.
            for (BotArmorHolder* piece : slot.GetComponentsInChildren<BotArmorHolder>(false))
                if (piece->IsActive() && piece->transform().parent() == &slot && piece->armorData.armorType == armorType)
                    armorHolder = engine::Ref<BotArmorHolder>(piece);
        }
    }

    ArsenalController* guns = arsenal.Get();
    RescueWeaponHolder* holder = guns ? guns->GetWeaponHolder(weaponData) : nullptr;
    // Stored before the null check, so ActiveWeapon gives null when the arsenal has no holder for
    // this gun.
    weapon = engine::Ref<RescueWeaponHolder>(holder);
    if (!holder) return;
    holder->Init();
    engine::Transform* hand = rightHandTransform.Get();
    if (!hand) return;
    // The pose is local to the hand, so the gun is parented before its position, rotation and
    // scale are set.
    holder->transform().SetParent(hand, false);
    const auto pose = weaponTransformData.find(weaponData.type);
    if (pose == weaponTransformData.end()) {
        // Bots carry pistols and rifles only; any other gun is held without a pose.
        engine::Debug::LogError(fmt::format("EquipmentController: no hand pose for weapon kind {}.", static_cast<int32_t>(weaponData.type)), this);
        return;
    }
    holder->transform().SetLocalPosition(pose->second.position);
    holder->transform().SetLocalRotation(engine::Quaternion::Euler(pose->second.rotation));
    holder->transform().SetLocalScale(pose->second.scale);
}

void EquipmentController::BreakAllEquipments() {
    // A helmet shot off earlier may now sit on another bot; the Wears test keeps this death from
    // dropping it.
    if (BotArmorHolder* piece = armorHolder.Get(); piece && Wears(*piece)) piece->OnArmorBreakForce();
    armorHolder = {};
    if (RescueWeaponHolder* gun = weapon.Get()) gun->BreakWeapon();
    weapon = {};
}

}  // namespace Rescue
