#pragma once
// The officer's first-person arms: equips the weapon in the hands, fires it while the touch is held,
// reloads it and ducks in and out of cover at points that have cover. The arm animator paces
// single shots and times the reload, whose clip ends with the call to OnReloadCompleted.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Rescue {

class PathController;
class PlayerRotator;
class RescueWeaponHolder;

class ArmHandler : public engine::Behaviour {
public:
    static int Anim_PARAM_Reload();  // "reloadSpeed"
    static int Anim_PARAM_Cover();   // "Cover"

    engine::Ref<engine::Animator> armAnimator;
    engine::Ref<engine::Transform> rHandPivot;
    engine::Ref<engine::Transform> lHandPivot;
    engine::Ref<PathController> pathController;
    engine::Ref<PlayerRotator> playerRotator;
    engine::Event<RescueWeaponHolder*> OnWeaponFire;
    engine::Event<> OnUnEquip;
    engine::Event<> OnFirstAmmoFired;
    engine::Event<> OnWeaponReloadStart;
    engine::Event<> OnWeaponReloadCompleted;
    engine::Event<int32_t, float> OnAmmoCountChanged;
    engine::Event<float> OnWeaponReload_Withspeed;
    float lengthOfReloadAnimation = 1.0f;
    engine::Ref<RescueWeaponHolder> activeWeapon;
    bool IsInFireCooldown = false;
    bool IsReloading = false;
    bool isFirstAmmoFired = false;
    engine::Ref<engine::Transform> coverTransform;
    float coverCoolDown = 0.1f;
    float standY = 2.8f;
    float coverY = 1.45f;
    bool movingInPoint = false;
    bool isStand = true;
    bool isStandAndCanFire = true;

    bool IsStand() const { return isStand; }
    bool IsStandAndCanFire() const { return isStandAndCanFire; }

    void Awake() override;
    void OnEnable() override;
    void EquipWeapon(RescueWeaponHolder* weapon);
    void EquipMiniGun(RescueWeaponHolder* weapon);
    void UnEquipWeapon();
    void UnEquip_Animation();
    void OnDeath();
    void WeaponFire();
    void WeaponReload();
    void CheckAmmo();
    void OnReloadCompleted();
    void FirstAmmoFired();
    void TakeCoverAnimation();
    void UnTakeCoverAnimation();
    void TakeCoverForced();
    void MovingFromPointToPoint();
    void OnStartMovingPoint();
    void OnCompletedMovingPoint();
    bool ShouldHoldWeaponFire() const;

    // For the console's line: ready, rising, cover or moving.
    const char* ArmsState() const;

private:
    engine::Tween coverTween;
    engine::Coroutine coverCoroutine;
    engine::Coroutine reFireCoroutine;
    engine::Ref<engine::Animator> listenedAnimator_;
    void ListenToAnimator();
    bool AnimatorLive() const;
    bool InState(const char* name) const;
    void PlaceWeapon();
    void ResetFlags();
    void MoveCover(float y, float duration, bool riseEnds);
    void StopShotSound();
};

}  // namespace Rescue
