/*
 * Shows one of several third-person skins, puts the start weapon in its hand and plays a turn that
 * ends in an event. SetStartWeapon picks the weapon model by id, and SetActiveSkin then hangs that
 * model on the hand of the selected character's skin, so the weapon has to be set first. WalkSkin
 * and StopSkin drive the active skin and do nothing while there is none.
 */
#include "minigames/chase/rescue/RescueSkinController.h"

#include <fmt/format.h>

#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "persistence/DataModel.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

void RescueSkinController::Awake() { MapWeapons(); }

// Models that are gone or carry no holder are left out; if two share an id, the later one in
// weaponTransforms wins.
void RescueSkinController::MapWeapons() {
    transformsDictionary.clear();
    for (const auto& ref : weaponTransforms)
        if (engine::Transform* t = ref.Get())
            if (auto* holder = t->gameObject().GetComponent<RescueWeaponHolder>())
                transformsDictionary[holder->weaponData.weaponID] = ref;
}

void RescueSkinController::SetStartWeapon(int32_t weaponID) {
    // An empty map is rebuilt here, so a call made before the weapon list was mapped still finds
    // its model.
    if (transformsDictionary.empty()) MapWeapons();
    startWeapID = weaponID;
    CloseAllWeapons();
    const auto it = transformsDictionary.find(weaponID);
    if (it == transformsDictionary.end() || !it->second) {
        engine::Debug::LogError(fmt::format("RescueSkinController: the body holds no weapon {}.", weaponID), this);
        // With no model selected, ShownWeaponID gives -1 and SetActiveSkin skips the hand step,
        // though startWeapID keeps the requested id.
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

void RescueSkinController::SetActiveSkin() {
    if (engine::Animator* previous = activeAnimator.Get()) previous->gameObject().SetActive(false);
    for (const auto& ref : animators)
        if (engine::Animator* a = ref.Get()) a->gameObject().SetActive(false);
    int32_t index = ZeltaSDK::DataModel::SelectedCharacter().Value();
    if (index < 0 || index >= static_cast<int32_t>(animators.size()) || !animators[static_cast<size_t>(index)]) {
        // A character with no skin here: the first skin stands in rather than none.
        engine::Debug::LogError(fmt::format("RescueSkinController: no skin for character {}; the first is shown.", index), this);
        index = 0;
    }
    // Returning here also skips the turn, so this call never leads to OnTurningComplete.
    if (animators.empty() || !animators[0]) return;
    engine::Animator& skin = *animators[static_cast<size_t>(index)];
    activeAnimator = engine::Ref<engine::Animator>(&skin);
    skin.gameObject().SetActive(true);
    skin.transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    // Hands are matched to skins by index; if the hand list is shorter, the weapon stays under its
    // current parent.
    engine::Transform* hand = static_cast<size_t>(index) < weaponPivotTrasnforms.size() ? weaponPivotTrasnforms[static_cast<size_t>(index)].Get() : nullptr;
    if (engine::Transform* weapon = selectedWeaponTransform.Get(); weapon && hand) {
        // The local pose is read before the move and written back after it, so the weapon sits at
        // the same offset in whichever hand it gets.
        const engine::Vector3 position = weapon->localPosition();
        const engine::Quaternion rotation = weapon->localRotation();
        weapon->SetParent(hand, false);
        weapon->SetLocalPosition(position);
        weapon->SetLocalRotation(rotation);
    }
    skin.SetTrigger("ChangeWeapon");
    skin.SetInteger("Weapon", startWeapID);
    TurnSkin();
}

// Two waits run in a row: "Turn" starts after 0.4 s and the event fires about 0.8 s after the
// call, even with no active skin. Each callback checks self because the controller may be gone by
// then.
void RescueSkinController::TurnSkin() {
    engine::Ref<RescueSkinController> self(this);
    StartCoroutine(MHelper::DelayedAction(0.4f, [self] {
        if (!self) return;
        if (engine::Animator* a = self->activeAnimator.Get()) a->Play("Turn");
        self->StartCoroutine(MHelper::DelayedAction(0.4f, [self] {
            if (self) self->OnTurningCompleted();
        }));
    }));
}

void RescueSkinController::WalkSkin() {
    if (engine::Animator* a = activeAnimator.Get()) a->CrossFade("Walk", 0.01f);
}

void RescueSkinController::StopSkin() {
    if (engine::Animator* a = activeAnimator.Get()) a->Play("Idle");
}

// Gives -1 when no model is selected, when the model itself is switched off, or when it has no
// holder.
int32_t RescueSkinController::ShownWeaponID() const {
    const engine::Transform* t = selectedWeaponTransform.Get();
    if (!t || !t->gameObject().activeSelf()) return -1;
    const auto* holder = t->gameObject().GetComponent<RescueWeaponHolder>();
    return holder ? holder->weaponData.weaponID : -1;
}

}  // namespace Rescue
