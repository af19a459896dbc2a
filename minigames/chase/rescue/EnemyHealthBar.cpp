/*
 * Shows a health bar on the first hit and drains its fill smoothly to the new value. ResetSystem
 * makes it ready for another life: hidden, full and open to changes.
 */
#include "minigames/chase/rescue/EnemyHealthBar.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Rescue {

void EnemyHealthBar::ResetSystem() {
    decreaseHealthTween.Kill();
    if (engine::GameObject* bar = fillImgParent.Get()) bar->SetActive(false);
    if (engine::Image* fill = fillImage.Get()) fill->SetFillAmount(1.0f);
    isActive = true;
}

void EnemyHealthBar::ChangeFillAmount(float fillAmount) {
    engine::Image* fill = fillImage.Get();
    // A bar that has drained to zero or been closed ignores further changes until ResetSystem.
    if (!isActive || !fill || fill->fillAmount() <= 0.0f) return;
    OpenHpBar();
    // The new drain starts from the fill shown now: a drain from 1.0 to 0.8 caught at 0.9 by a
    // change to 0.6 goes on from 0.9.
    decreaseHealthTween.Kill();
    engine::Ref<engine::Image> fillRef(fill);
    decreaseHealthTween = engine::Tweens::To([fillRef] { return fillRef ? fillRef->fillAmount() : 0.0f; },
                                             [fillRef](float v) {
                                                 if (fillRef) fillRef->SetFillAmount(v);
                                             },
                                             fillAmount, kDrainSeconds)
                              .SetTarget(*fill);
}

void EnemyHealthBar::OpenHpBar() {
    isActive = true;
    if (engine::GameObject* bar = fillImgParent.Get()) bar->SetActive(true);
}

void EnemyHealthBar::CloseHpBar() {
    isActive = false;
    if (engine::GameObject* bar = fillImgParent.Get()) bar->SetActive(false);
}

}  // namespace Rescue
