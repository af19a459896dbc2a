#include "minigames/chase/rescue/RescueSkinController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

void RescueSkinController::Awake() { MapWeapons(); }

void RescueSkinController::MapWeapons() {
    transformsDictionary.clear();
    for (const auto& ref : weaponTransforms)
        if (engine::Transform* t = ref.Get())
            if (auto* holder = t->gameObject().GetComponent<RescueWeaponHolder>())
                transformsDictionary[holder->weaponData.weaponID] = ref;
}

void RescueSkinController::SetStartWeapon(int32_t weaponID) {
    if (transformsDictionary.empty()) MapWeapons();
    startWeapID = weaponID;
    CloseAllWeapons();
    const auto it = transformsDictionary.find(weaponID);
    if (it == transformsDictionary.end() || !it->second) {
        engine::Debug::LogError(fmt::format("RescueSkinController: the body holds no weapon {}.", weaponID), this);
        selectedWeaponTransform = nullptr;
        return;
    }
    selectedWeaponTransform = it->second;
    selectedWeaponTransform->gameObject().SetActive(true);
}

void RescueSkinController::CloseAllWeapons() {
    for (const auto& ref : weaponTransforms)
        if (engine::Transform* t = ref.Get()) t->gameObject().SetActive(false);
}

int32_t RescueSkinController::ShownWeaponID() const {
    const engine::Transform* t = selectedWeaponTransform.Get();
    if (!t || !t->gameObject().activeSelf()) return -1;
    const auto* holder = t->gameObject().GetComponent<RescueWeaponHolder>();
    return holder ? holder->weaponData.weaponID : -1;
}

}  // namespace Rescue
