/*
 * Counts damage down and reports the win to the manager. A hit updates the bar, then the damage
 * stage, then checks for zero; Reseting undoes the health, bar and stages and also runs from
 * Awake.
 */
#include "minigames/chase/tank/TankDamageGetter.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/chase/tank/TankGameManager.h"

namespace TankLevel {

// From 100, hits of 40 set the bar to 0.6, 0.2 and then -0.2, where the win is reported. A further
// hit reports again, and GameFinished ignores it while the state is Win.
void TankDamageGetter::TakeDamage(float d) {
    currentHp -= d;
    // 0..maxHP onto 0..1, unclamped (the image clamps); no health to divide by shows an empty bar.
    if (auto* bar = healthBar.Get()) bar->SetFillAmount(maxHP > 0.0f ? currentHp / maxHP : 0.0f);
    if (particleIndex <= 2 && particleIndex < static_cast<int>(particles.size()))
        if (auto* stage = particles[static_cast<size_t>(particleIndex)].Get()) stage->SetActive(true);
    ++particleIndex;
    if (currentHp <= 0.0f) {
        if (TankGameManager* manager = gameManager.Get()) manager->GameFinished();
        if (auto* anim = carAnimator.Get()) anim->CrossFade("CarCrash", 0.1f);
    }
}

void TankDamageGetter::Die() {
    if (TankGameManager* manager = gameManager.Get()) manager->GameFinished();
}

void TankDamageGetter::Reseting() {
    currentHp = maxHP;
    if (auto* bar = healthBar.Get()) bar->SetFillAmount(1.0f);
    particleIndex = 0;
    for (const auto& stage : particles)
        if (auto* go = stage.Get()) go->SetActive(false);
    if (auto* anim = carAnimator.Get()) anim->CrossFade("Default", 0.1f);
}

}  // namespace TankLevel
