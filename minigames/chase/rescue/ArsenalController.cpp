/*
 * Keeps weapon objects for reuse, with a queue for each basic kind and a map for skinned ones.
 * Init collects the holders under the scene parents and gives them a shared event through which
 * they come back. A basic weapon leaves its queue while in use and rejoins it on return, whereas a
 * skinned one stays in its map throughout.
 */
#include "minigames/chase/rescue/ArsenalController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Rescue {

namespace {
// Splits the ids on both the way out and the way back. Id 5 falls on the basic side but has no
// queue, so asking for it logs an error and gives null.
constexpr int32_t kFirstSkinnedID = 6;
}

void ArsenalController::Init() {
    returnWeaponToPool = std::make_shared<RescueWeaponHolder::ReturnEvent>();
    engine::Ref<ArsenalController> self(this);
    returnWeaponToPool->AddListener([self](RescueWeaponHolder* holder) {
        if (self) self->ReturnWeapon(holder);
    });
    basicArsenal.clear();
    skinedArsenal.clear();
    // Creates the four queues even if a parent is unset, so a lookup can tell an unknown kind from
    // one whose weapons are all out.
    for (int32_t kind = 1; kind <= 4; ++kind) basicArsenal[kind];
    // The parent names the queue, whatever id the holder carries.
    Enqueue(rifleParent.Get(), 2);
    Enqueue(smgParent.Get(), 3);
    Enqueue(pistolParent.Get(), 1);
    Enqueue(shotgunParent.Get(), 4);
    if (engine::Transform* parent = skinedWeaponParent.Get())
        for (RescueWeaponHolder* holder : parent->gameObject().GetComponentsInChildren<RescueWeaponHolder>(true)) {
            holder->SetReturnEvent(returnWeaponToPool);
            // Keyed by the holder's own id; of two holders with the same id, the later one
            // replaces the earlier.
            skinedArsenal[holder->GetWeaponID()] = engine::Ref<RescueWeaponHolder>(holder);
        }
}

void ArsenalController::Enqueue(engine::Transform* parent, int32_t kind) {
    if (!parent) return;
    for (RescueWeaponHolder* holder : parent->gameObject().GetComponentsInChildren<RescueWeaponHolder>(true)) {
        holder->SetReturnEvent(returnWeaponToPool);
        basicArsenal[kind].emplace_back(holder);
    }
}

RescueWeaponHolder* ArsenalController::GetWeaponHolder(int32_t weaponID) {
    if (weaponID < kFirstSkinnedID) return GetBasicWeapon(weaponID);
    auto it = skinedArsenal.find(weaponID);
    if (it == skinedArsenal.end() || !it->second) {
        engine::Debug::LogError(fmt::format("ArsenalController: no holder for skinned weapon {}.", weaponID), this);
        return nullptr;
    }
    return it->second.Get();
}

RescueWeaponHolder* ArsenalController::GetBasicWeapon(int32_t weaponID) {
    auto it = basicArsenal.find(weaponID);
    if (it == basicArsenal.end()) {
        engine::Debug::LogError(fmt::format("ArsenalController: no basic weapon kind {}.", weaponID), this);
        return nullptr;
    }
    // References whose object is gone are dropped on the way, so the queue shrinks to live
    // holders.
    while (!it->second.empty()) {
        engine::Ref<RescueWeaponHolder> next = it->second.front();
        it->second.pop_front();
        if (next) return next.Get();
    }
    engine::Debug::LogError(fmt::format("ArsenalController: every weapon of kind {} is out.", weaponID), this);
    return nullptr;
}

void ArsenalController::ReturnWeapon(RescueWeaponHolder* holder) {
    if (!holder) return;
    if (holder->GetWeaponID() < kFirstSkinnedID) ReturnBasicWeapon(holder);
    else ReturnSkinnedWeapon(holder);
}

void ArsenalController::ReturnBasicWeapon(RescueWeaponHolder* holder) {
    // The holder is detached and hidden before the lookup, so it is put away even when no queue
    // matches its id.
    holder->transform().SetParent(&transform());
    holder->gameObject().SetActive(false);
    auto it = basicArsenal.find(holder->GetWeaponID());
    if (it == basicArsenal.end()) {
        engine::Debug::LogError(fmt::format("ArsenalController: weapon {} has no queue to go back to.", holder->GetWeaponID()), this);
        return;
    }
    for (const auto& queued : it->second)
        if (queued.Get() == holder) return;  // a second return must not queue it twice
    // Joins at the back, so the weapons of a kind take turns.
    it->second.emplace_back(holder);
}

// Nothing is queued, since the map entry was never removed when the weapon was handed out.
void ArsenalController::ReturnSkinnedWeapon(RescueWeaponHolder* holder) {
    holder->transform().SetParent(&transform());
    holder->gameObject().SetActive(false);
}

}  // namespace Rescue
