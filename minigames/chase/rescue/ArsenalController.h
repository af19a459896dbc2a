#pragma once
// Hands the weapon objects out and takes them back: the basic weapons (ids 1 to 4) in one queue
// per kind, shared by the officer and the bots; one object per skinned weapon, handed out again.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace engine {
class Transform;
}

namespace Rescue {

class ArsenalController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pistolParent;
    engine::Ref<engine::Transform> smgParent;
    engine::Ref<engine::Transform> rifleParent;
    engine::Ref<engine::Transform> shotgunParent;
    engine::Ref<engine::Transform> skinedWeaponParent;
    std::shared_ptr<RescueWeaponHolder::ReturnEvent> returnWeaponToPool;
    std::map<int32_t, std::deque<engine::Ref<RescueWeaponHolder>>> basicArsenal;
    std::map<int32_t, engine::Ref<RescueWeaponHolder>> skinedArsenal;

    void Awake() override { Init(); }
    void Init();
    // No holder (with an error line) for an empty queue, a basic id outside 1 to 4 or a skinned id
    // without an object: the caller then skips the weapon.
    RescueWeaponHolder* GetWeaponHolder(const WeaponData& data) { return GetWeaponHolder(data.weaponID); }
    RescueWeaponHolder* GetWeaponHolder(int32_t weaponID);
    RescueWeaponHolder* GetBasicWeapon(int32_t weaponID);
    void ReturnWeapon(RescueWeaponHolder* holder);
    void ReturnBasicWeapon(RescueWeaponHolder* holder);
    void ReturnSkinnedWeapon(RescueWeaponHolder* holder);

private:
    void Enqueue(engine::Transform* parent, int32_t kind);
};

}  // namespace Rescue
