/*
 * Drives a pair of arms through equipping, firing, reloading and cover, using flags that animator
 * events, tweens and delayed actions change over time. WeaponFire is a request rather than a
 * guaranteed shot: it may start a reload, raise the arms out of cover, or be dropped during a
 * cooldown or a run. A shot goes out through the events, the weapon and CheckAmmo, which starts
 * the reload once the weapon is empty. IsReloading then holds further shots until the reload clip
 * calls OnReloadCompleted. isStand changes when a move into or out of cover begins, while
 * isStandAndCanFire returns only when the rise has ended.
 */
#include "minigames/chase/rescue/ArmHandler.h"

#include "core/timers/MHelper.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PlayerRotator.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

namespace {
void Place(engine::Transform& t, engine::Vector3 position, engine::Quaternion rotation) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
}
}  // namespace

// The name is hashed on the first call only; later calls return the stored id.
int ArmHandler::Anim_PARAM_Reload() {
    static const int id = engine::Animator::StringToHash("reloadSpeed");
    return id;
}

int ArmHandler::Anim_PARAM_Cover() {
    static const int id = engine::Animator::StringToHash("Cover");
    return id;
}

void ArmHandler::Awake() { ListenToAnimator(); }

// The reload clip's end calls OnReloadCompleted; bound once per animator, whenever it is given.
void ArmHandler::ListenToAnimator() {
    engine::Animator* animator = armAnimator.Get();
    if (!animator || animator == listenedAnimator_.Get()) return;
    // The old animator's handler is removed first, so a clip still running there cannot end a
    // reload on the new one.
    if (engine::Animator* old = listenedAnimator_.Get()) old->RemoveEventHandlers(*this);
    listenedAnimator_ = engine::Ref<engine::Animator>(animator);
    engine::Ref<ArmHandler> self(this);
    animator->AddEventHandler(*this, "OnReloadCompleted", [self] {
        if (self) self->OnReloadCompleted();
    });
}

void ArmHandler::OnEnable() {
    if (AnimatorLive()) armAnimator->Play("Equip", -1, 0.0f);
}

bool ArmHandler::AnimatorLive() const { return armAnimator && armAnimator->isActiveAndEnabled(); }

bool ArmHandler::InState(const char* name) const {
    return armAnimator && armAnimator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

// The held weapon is put away first, so OnUnEquip is raised before the new weapon is set up. A
// null weapon therefore works as a plain unequip with the pivots reset.
void ArmHandler::EquipWeapon(RescueWeaponHolder* weapon) {
    transform().SetLocalPosition({-0.04f, -1.418f, -0.096f});
    UnEquipWeapon();
    for (engine::Transform* pivot : {rHandPivot.Get(), lHandPivot.Get()})
        if (pivot) Place(*pivot, engine::Vector3::zero, engine::Quaternion::identity);
    if (!weapon) return;  // the arsenal had none to give; the arms stay empty
    activeWeapon = engine::Ref<RescueWeaponHolder>(weapon);
    weapon->Init();
    ListenToAnimator();
    if (engine::Animator* animator = armAnimator.Get()) {
        if (weapon->runtimeAnimatorController) animator->SetRuntimeAnimatorController(weapon->runtimeAnimatorController);
        // Written after the controller is swapped, so the speed goes to the controller now in use.
        animator->SetFloat(Anim_PARAM_Reload(), weapon->GetReloadSpeed());
        if (AnimatorLive()) animator->Play("Equip", -1, 0.0f);
        // Finds the clip length that WeaponReload reports as a duration. If no clip is named
        // "Reload", the previous length stays.
        if (const auto& controller = animator->runtimeAnimatorController())
            for (const engine::AnimationClip* clip : controller->animationClips())
                if (clip && clip->name == "Reload") {
                    lengthOfReloadAnimation = clip->length;
                    break;
                }
    }
    PlaceWeapon();
    TakeCoverAnimation();
    // Ready at once, even where the arms just went down into cover.
    ResetFlags();
}

// This weapon hangs from the arms' own transform rather than from a hand pivot, and its reload
// length is fixed at 1 instead of being read from a clip.
void ArmHandler::EquipMiniGun(RescueWeaponHolder* weapon) {
    if (AnimatorLive()) armAnimator->Play("UnEquip", -1, 0.0f);
    if (!weapon) return;
    weapon->transform().SetParent(&transform(), false);
    Place(weapon->transform(), weapon->GetStartPosition(), engine::Quaternion::identity);
    activeWeapon = engine::Ref<RescueWeaponHolder>(weapon);
    weapon->Init();
    ListenToAnimator();
    if (engine::Animator* animator = armAnimator.Get()) {
        if (weapon->runtimeAnimatorController) animator->SetRuntimeAnimatorController(weapon->runtimeAnimatorController);
        animator->SetFloat(Anim_PARAM_Reload(), weapon->GetReloadSpeed());
    }
    lengthOfReloadAnimation = 1.0f;
    ResetFlags();
}

// Clearing isFirstAmmoFired here makes OnFirstAmmoFired fire once per equipped weapon, not once
// per session.
void ArmHandler::ResetFlags() {
    isFirstAmmoFired = false;
    isStandAndCanFire = true;
    movingInPoint = false;
    isStand = true;
    IsInFireCooldown = false;
    IsReloading = false;
}

// Also undoes the parent and offset changes made by WeaponReload, which is why OnReloadCompleted
// calls it. The parent is set before the local values, since they are relative to it.
void ArmHandler::PlaceWeapon() {
    RescueWeaponHolder* weapon = activeWeapon.Get();
    if (!weapon) return;
    engine::Transform* hand = weapon->IsLeftHand() ? lHandPivot.Get() : rHandPivot.Get();
    if (hand) weapon->transform().SetParent(hand, false);
    weapon->transform().SetLocalScale(weapon->GetStartScale());
    Place(weapon->transform(), weapon->GetStartPosition(), engine::Quaternion::Euler(weapon->GetStartRotation()));
}

void ArmHandler::UnEquipWeapon() {
    RescueWeaponHolder* weapon = activeWeapon.Get();
    if (!weapon) return;
    weapon->gameObject().SetActive(false);
    // Listeners run while activeWeapon still points at the weapon being put away; it is cleared
    // only afterwards.
    OnUnEquip.Invoke();
    activeWeapon = nullptr;
}

void ArmHandler::UnEquip_Animation() {
    if (AnimatorLive()) armAnimator->Play("UnEquip", -1, 0.0f);
    engine::Ref<ArmHandler> self(this);
    // The weapon stays visible for one second while the animation plays; only then is it hidden
    // and released.
    StartCoroutine(MHelper::DelayedAction(1.0f, [self] {
        if (self) self->UnEquipWeapon();
    }));
}

void ArmHandler::OnDeath() {
    if (AnimatorLive()) armAnimator->Play("UnEquip", -1, 0.0f);
}

// In the Idle and Cover states any weapon may fire. In other states only rapid-fire weapons may,
// so a single-shot weapon waits for its animation to finish.
bool ArmHandler::ShouldHoldWeaponFire() const {
    const RescueWeaponHolder* weapon = activeWeapon.Get();
    if (!weapon) return true;
    if (InState("Idle") || InState("Cover")) return false;
    return !weapon->CanRapidFire();
}

void ArmHandler::WeaponFire() {
    // ShouldHoldWeaponFire is true without a weapon, so the pointer taken next is not null.
    if (!gameObject().activeInHierarchy() || movingInPoint || ShouldHoldWeaponFire()) return;
    RescueWeaponHolder* weapon = activeWeapon.Get();
    if (weapon->GetAmmo() <= 0) {
        if (!IsReloading) WeaponReload();
        return;
    }
    if (IsInFireCooldown || IsReloading) return;
    // A duck still waiting from TakeCoverForced is cancelled, or the arms would drop just after
    // this request.
    if (coverCoroutine) StopCoroutine(coverCoroutine);
    coverCoroutine = {};
    UnTakeCoverAnimation();
    if (!isStandAndCanFire) return;  // this request only raises the arms

    // The cooldown is set before the listeners and the weapon run, so a request made from inside
    // them is refused.
    IsInFireCooldown = true;
    engine::Ref<ArmHandler> self(this);
    reFireCoroutine = StartCoroutine(MHelper::DelayedAction(weapon->GetReFireDuration(), [self] {
        if (self) self->IsInFireCooldown = false;
    }));
    OnWeaponFire.Invoke(weapon);
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.5f);
    weapon->FireWeapon();
    weapon->PlaySound(false);
    FirstAmmoFired();
    if (weapon->CanRapidFire()) {
        if (AnimatorLive()) armAnimator->Play("Fire", -1, 0.0f);
        CheckAmmo();
    } else {
        CheckAmmo();
        if (armAnimator) armAnimator->SetTrigger("Fire");
    }
}

void ArmHandler::CheckAmmo() {
    RescueWeaponHolder* weapon = activeWeapon.Get();
    if (!weapon) return;
    // Reported before the reload, because WeaponReload refills the weapon at once and listeners
    // would otherwise miss the empty count.
    OnAmmoCountChanged.Invoke(weapon->GetAmmo(), weapon->GetAmmoPercentage());
    if (weapon->GetAmmo() <= 0) WeaponReload();
}

void ArmHandler::FirstAmmoFired() {
    if (isFirstAmmoFired) return;
    isFirstAmmoFired = true;
    OnFirstAmmoFired.Invoke();
}

void ArmHandler::WeaponReload() {
    RescueWeaponHolder* weapon = activeWeapon.Get();
    // A full weapon is never reloaded. Both the animator state and IsReloading are tested, as the
    // flag is already set while the trigger has yet to reach the Reload state.
    if (!weapon || InState("Reload") || !weapon->IsAmmoUsed() || IsReloading) return;
    weapon->StopSound();
    TakeCoverAnimation();
    IsReloading = true;
    if (!weapon->isReloadLeftHand() && rHandPivot) weapon->transform().SetParent(rHandPivot.Get(), true);
    if (weapon->needReloadPositionChange())
        Place(weapon->transform(), weapon->GetReloadStartPosition(),
                                                        engine::Quaternion::Euler(weapon->GetReloadStartRotation()));
    OnWeaponReloadStart.Invoke();
    weapon->ReloadWeapon();  // the counter reads full from here; shots wait for the clip's end
    if (armAnimator) armAnimator->SetTrigger("Reload");
    const float speed = weapon->GetReloadSpeed();
    // Passes on the playing time of the clip: a length of 2 at speed 1.6 gives 1.25. A speed of
    // zero or less gives the plain length, which avoids the division.
    OnWeaponReload_Withspeed.Invoke(speed > 0.0f ? lengthOfReloadAnimation / speed : lengthOfReloadAnimation);
}

void ArmHandler::OnReloadCompleted() {
    PlaceWeapon();
    IsReloading = false;
    OnWeaponReloadCompleted.Invoke();
    if (RescueWeaponHolder* weapon = activeWeapon.Get()) OnAmmoCountChanged.Invoke(weapon->GetAmmo(), weapon->GetAmmoPercentage());
}

// The previous tween is killed first, so two moves never pull the carrier to different heights.
// riseEnds marks a move whose end makes the arms ready to fire.
void ArmHandler::MoveCover(float y, float duration, bool riseEnds) {
    if (coverTween.IsActive()) coverTween.Kill();
    engine::Transform* carrier = coverTransform.Get();
    if (!carrier) {
        // With nothing to move there is no tween end to wait for, so the arms are ready at once
        // instead of rising forever.
        if (riseEnds) isStandAndCanFire = true;
        return;
    }
    engine::Ref<ArmHandler> self(this);
    coverTween = engine::Tweens::LocalMoveY(*carrier, y, duration).SetEase(engine::Ease::OutCubic);
    if (riseEnds)
        coverTween.OnComplete([self] {
            if (self) self->isStandAndCanFire = true;
        });
}

// Does nothing when the point has no cover or the arms are already down, so repeated calls do not
// restart the tween.
void ArmHandler::TakeCoverAnimation() {
    if (!pathController || !pathController->HasPointCover() || !isStand) return;
    isStand = false;
    isStandAndCanFire = false;
    if (armAnimator) armAnimator->SetBool(Anim_PARAM_Cover(), true);
    if (playerRotator) playerRotator->PlayerCover();
    MoveCover(coverY, 0.3f, false);
}

// Needs no cover at the point, so arms that are down can come up anywhere. Firing stays blocked
// until the tween's end sets isStandAndCanFire.
void ArmHandler::UnTakeCoverAnimation() {
    if (isStand) return;
    isStand = true;
    isStandAndCanFire = false;
    if (playerRotator) playerRotator->PlayerUnCover();
    if (armAnimator) armAnimator->SetBool(Anim_PARAM_Cover(), false);
    MoveCover(standY, 0.25f, true);
}

void ArmHandler::StopShotSound() {
    if (RescueWeaponHolder* weapon = activeWeapon.Get()) weapon->StopSound();
}

// The duck waits for coverCoolDown, and a new call restarts the wait. WeaponFire cancels it, so a
// brief pause between shots does not drop the arms. TakeCoverAnimation tests the conditions again
// when the delay ends.
void ArmHandler::TakeCoverForced() {
    StopShotSound();
    if (!pathController || !pathController->HasPointCover() || !isStand) return;
    if (coverCoroutine) StopCoroutine(coverCoroutine);
    engine::Ref<ArmHandler> self(this);
    coverCoroutine = StartCoroutine(MHelper::DelayedAction(coverCoolDown, [self] {
        if (!self) return;
        self->coverCoroutine = {};
        self->TakeCoverAnimation();
    }));
}

void ArmHandler::OnStartMovingPoint() {
    // Marked as not standing so that both cover methods do nothing during the run, although the
    // carrier is raised.
    isStand = false;
    StopShotSound();
    movingInPoint = true;
    if (AnimatorLive()) armAnimator->SetBool("Running", true);
    MoveCover(standY, 0.15f, false);
}

void ArmHandler::OnCompletedMovingPoint() {
    if (AnimatorLive()) armAnimator->SetBool("Running", false);
    // isStand is left alone here, so if it is still false the next WeaponFire goes through
    // UnTakeCoverAnimation first.
    movingInPoint = false;
}

void ArmHandler::MovingFromPointToPoint() {
    isStand = true;
    isStandAndCanFire = true;
    MoveCover(standY, 0.15f, false);
}

const char* ArmHandler::ArmsState() const {
    // Tested first, because a run clears isStand and would otherwise read as "cover".
    if (movingInPoint) return "moving";
    if (isStand && isStandAndCanFire) return "ready";
    if (isStand) return "rising";
    return "cover";
}

}  // namespace Rescue
