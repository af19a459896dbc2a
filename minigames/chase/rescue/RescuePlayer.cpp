/*
 * Runs the officer's weapon slot and first-person camera: equipping swaps the slot and announces
 * the new weapon, and death rolls the view.
 */
#include "minigames/chase/rescue/RescuePlayer.h"

#include <memory>

#include "core/timers/MHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

// The officer keeps a private copy of the skin data. The identity rotation undoes the roll left by
// an earlier Death.
void RescuePlayer::ResetPlayer(const RescueSkinData& data) {
    humanoidData = std::make_shared<RescueSkinData>(data);
    if (engine::Transform* cam = fpsCam.Get()) cam->SetLocalRotation(engine::Quaternion::identity);
}

void RescuePlayer::Death() {
    engine::Transform* cam = fpsCam.Get();
    if (!cam) return;
    const engine::Vector3 e = cam->localEulerAngles();
    engine::Tweens::LocalRotate(*cam, engine::Vector3(e.x, e.y, 90.0f), 0.8f);
}

// The swap breaks the old weapon before the slot changes, then announces the new one even when it
// was already held. UnEquipWeapon clears the slot without raising the event.
void RescuePlayer::EquipWeapon(RescueWeaponHolder* weapon) {
    // A skinned weapon is handed out again as the same object: it stays in the hands.
    if (RescueWeaponHolder* inHand = currentWeapon.Get(); inHand && inHand != weapon) inHand->BreakWeapon();
    currentWeapon = engine::Ref<RescueWeaponHolder>(weapon);
    OnWeaponEquipt.Invoke(weapon);
}

void RescuePlayer::UnEquipWeapon() {
    if (RescueWeaponHolder* inHand = currentWeapon.Get()) {
        inHand->BreakWeapon();
        currentWeapon = nullptr;
    }
}

void RescuePlayer::EquipMiniGun() {
    if (!currentWeapon) return;
    engine::Ref<RescuePlayer> self(this);
    StartCoroutine(MHelper::DelayedAction(1.0f, [self] {
        if (self) self->UnEquipWeapon();
    }));
}

}  // namespace Rescue
