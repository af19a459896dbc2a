#pragma once
// The rescue level's HUD: ammunition, bots downed of the level's count, the officer's health, the
// reload fill, the skull and head-shot badges and the crosshair's on-enemy state.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class Transform;
class UIText;
}  // namespace engine

class RescueDamageEffectController;

namespace Rescue {

class RescueWeaponHolder;

class RescueUIManager : public engine::Behaviour {
public:
    engine::Ref<engine::UIText> ammoText;
    engine::Ref<engine::UIText> killedEnemyText;
    engine::Ref<engine::Image> reloadImage;
    engine::Ref<engine::Image> playerHealth;
    engine::Ref<engine::UIText> enemyTotalCountText;
    engine::Ref<engine::Transform> deathIcon;
    engine::Ref<engine::Animator> hsAnimator;
    engine::Ref<RescueDamageEffectController> damageEffectController;
    // Editor-set: the crosshair's animator.
    engine::Ref<engine::Animator> crossHairAnimator;

    static int Crosshair_isOnEnemy();

    void OnReset();
    void SetEnemyCount(const std::string& totalEnemyCount);
    void IncreaseKilledEnemyCount();
    void UpdatePlayerHealthUI(float percentage);
    void OnWeaponEquipt(RescueWeaponHolder* holder);
    void UpdateAmmoText(int32_t ammoCount, float ammoMaxAmmoPercentage);
    void ReloadFillBarAnimation(float reloadSpeed);
    void OpenHeadShotUI();
    void GetHit();
    void OnAimCrossHairColorChange(bool isAimOnEnemy);

    engine::Color AmmoTextColor() const { return ammoTextColor; }

private:
    engine::Tween reloadTween;
    engine::Color ammoTextColor = engine::Color::white;
    int32_t killedEnemyCount_ = 0;

    void EnemyDeathSkullAnimation();
};

}  // namespace Rescue
