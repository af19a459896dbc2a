/*
 * Keeps a practice dummy's health and its fall. A hit's data object is altered on the way through,
 * with the final damage, the screen position and the kill mark, before the text pool receives it.
 * The fall is a tween on dummyAngle_, which ResetDummy has to stop before standing the dummy up.
 */
#include "minigames/chase/rescue/RescueDummy.h"

#include "core/timers/MHelper.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/RescueTutorial.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/WorldTextPool.h"

namespace Rescue {

void RescueDummy::ResetDummy() {
    // A fall still running would tip the dummy over again after the reset.
    engine::Tweens::Kill(transform());
    dummyAngle_ = kStandingAngle;
    transform().SetLocalEulerAngles({kStandingAngle, 0.0f, 0.0f});
    dummyHealth = dummyStartHealth;
}

void RescueDummy::GetDamage(std::shared_ptr<WorldTextData> data) {
    if (!data || dummyHealth <= 0) return;
    int32_t damage = data->Damage;
    if (data->isHeadShot) damage *= kHeadShotFactor;
    // Written back so the text gets the multiplied value: a head shot of 15 becomes 60, which
    // takes a dummy from 50 to -10 and fells it.
    data->Damage = damage;
    dummyHealth -= damage;
    if (engine::Camera* camera = cam.Get()) data->startPos = MHelper::GetCanvasPositionOfWorldObject(*camera, transform().position());
    if (dummyHealth <= 0) {
        data->isKilledEntity = true;
        DummyDeath();
    }
    if (WorldTextPool* texts = textPool.Get()) texts->GetTextFromPool(data);
}

void RescueDummy::DummyDeath() {
    if (RescueUIManager* ui = uiController.Get()) ui->IncreaseKilledEnemyCount();
    // Over the x axis alone: from standing at 90 degrees to lying at 179.
    engine::Ref<RescueDummy> self(this);
    // If the dummy is gone, the getter answers with the end angle, so nothing is left to animate.
    engine::Tweens::To([self] { return self ? self->dummyAngle_ : kLyingAngle; },
                       [self](float x) {
                           if (!self) return;
                           self->dummyAngle_ = x;
                           self->transform().SetLocalEulerAngles({x, 0.0f, 0.0f});
                       },
                       kLyingAngle, kFallSeconds)
        .SetTarget(transform());
    if (RescueTutorial* tutorial = tutoManager.Get()) tutorial->OnPuppetDown();
}

}  // namespace Rescue
