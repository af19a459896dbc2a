/*
 * Drives the shooter's HUD: each method pushes one value or effect straight to its widget, and a
 * widget that isn't bound is skipped. Health and ammunition share one white-to-red colour ramp,
 * but health arrives as 0..1 and ammunition as 0..100. OnReset restores health, ammunition and
 * damage effects, while the kill counter goes back to zero in SetEnemyCount, so a new level needs
 * both.
 */
#include "minigames/chase/rescue/RescueUIManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/rescue/RescueDamageEffectController.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

namespace {
// White at 1, red at 0.
engine::Color Fade(float t) {
    // Clamped so that a fraction outside 0..1 can't push the colour out of range. A fraction of
    // 0.5 gives (1, 0.5, 0.5), a light red.
    t = std::clamp(t, 0.0f, 1.0f);
    return engine::Color(1.0f, t, t, 1.0f);
}
}  // namespace

int RescueUIManager::Crosshair_isOnEnemy() {
    // Hashed once, on the first call, and reused for every later crosshair update.
    static const int id = engine::Animator::StringToHash("isOnEnemy");
    return id;
}

void RescueUIManager::OnReset() {
    if (RescueDamageEffectController* effects = damageEffectController.Get()) effects->ResetDamageEffects();
    UpdatePlayerHealthUI(1.0f);
    ammoTextColor = engine::Color::white;
    if (engine::UIText* ammo = ammoText.Get()) {
        ammo->SetText("0");
        ammo->color = engine::Color::white;
    }
}

void RescueUIManager::SetEnemyCount(const std::string& totalEnemyCount) {
    killedEnemyCount_ = 0;
    if (engine::UIText* total = enemyTotalCountText.Get()) total->SetText("/" + totalEnemyCount);
    if (engine::UIText* killed = killedEnemyText.Get()) killed->SetText("0");
    // Also blanks the ammunition text, so the weapon's real count has to be written after this
    // call.
    if (engine::UIText* ammo = ammoText.Get()) ammo->SetText("0");
}

void RescueUIManager::IncreaseKilledEnemyCount() {
    ++killedEnemyCount_;
    if (engine::UIText* killed = killedEnemyText.Get()) killed->SetText(std::to_string(killedEnemyCount_));
    EnemyDeathSkullAnimation();
}

void RescueUIManager::EnemyDeathSkullAnimation() {
    engine::Transform* icon = deathIcon.Get();
    if (!icon) return;
    // Starts from nothing, so the badge pops up from zero even if an earlier one left it partly
    // scaled.
    icon->SetLocalScale(engine::Vector3::zero);
    engine::Ref<engine::Transform> iconRef(icon);
    // Grows for 0.3 s, holds for 0.1 s, then shrinks for 0.3 s. The reference is checked again
    // because the icon may be gone by the time the growth ends.
    engine::Tweens::Scale(*icon, 1.0f, 0.3f).SetEase(engine::Ease::InOutCubic).OnComplete([iconRef] {
        if (iconRef) engine::Tweens::Scale(*iconRef, 0.0f, 0.3f).SetDelay(0.1f).SetEase(engine::Ease::InOutCubic);
    });
}

void RescueUIManager::UpdatePlayerHealthUI(float percentage) {
    engine::Image* bar = playerHealth.Get();
    if (!bar) return;
    bar->SetFillAmount(percentage);
    bar->color = Fade(percentage);
}

void RescueUIManager::OnWeaponEquipt(RescueWeaponHolder* holder) {
    if (holder) UpdateAmmoText(holder->GetAmmo(), holder->AmmoPercentage());
}

void RescueUIManager::UpdateAmmoText(int32_t ammoCount, float ammoMaxAmmoPercentage) {
    // Scales 0..100 down to the ramp's 0..1: 15 rounds of 30 arrive as 50, become 0.5 and tint the
    // text light red.
    ammoTextColor = Fade(ammoMaxAmmoPercentage / 100.0f);
    if (engine::UIText* ammo = ammoText.Get()) {
        ammo->SetText(std::to_string(ammoCount));
        ammo->color = ammoTextColor;
    }
}

void RescueUIManager::ReloadFillBarAnimation(float reloadSpeed) {
    // Stops the previous fill first, so two tweens never write to the same image.
    reloadTween.Kill();
    engine::Image* fill = reloadImage.Get();
    if (!fill) return;
    fill->SetFillAmount(0.0f);
    engine::Ref<engine::Image> fillRef(fill);
    // The last argument is the length of the fill, so a larger reloadSpeed fills the bar more
    // slowly. On completion the bar empties again, which hides it until the next reload.
    reloadTween = engine::Tweens::To([fillRef] { return fillRef ? fillRef->fillAmount() : 0.0f; },
                                     [fillRef](float v) {
                                         if (fillRef) fillRef->SetFillAmount(v);
                                     },
                                     1.0f, reloadSpeed)
                      .SetTarget(*fill)
                      .OnComplete([fillRef] {
                          if (fillRef) fillRef->SetFillAmount(0.0f);
                      });
}

void RescueUIManager::OpenHeadShotUI() {
    if (engine::Animator* badge = hsAnimator.Get()) badge->Play("HsOpen", 0, 0.0f);
}

void RescueUIManager::GetHit() {
    if (RescueDamageEffectController* effects = damageEffectController.Get()) effects->OnDamaged();
}

void RescueUIManager::OnAimCrossHairColorChange(bool isAimOnEnemy) {
    if (engine::Animator* crosshair = crossHairAnimator.Get()) crosshair->SetBool(Crosshair_isOnEnemy(), isAimOnEnemy);
}

}  // namespace Rescue
