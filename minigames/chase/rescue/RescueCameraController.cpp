/*
 * Flies the intro camera at the level start and later hands the view to the first-person camera.
 * OnLevelStart takes transitionDuration from the path, and TransitionToFps times its tweens and
 * its final switch by that value, so it is meant to run second. The phase_ text records how far
 * the sequence has come.
 */
#include "minigames/chase/rescue/RescueCameraController.h"

#include <string_view>

#include "core/timers/MHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/PathController.h"

namespace Rescue {

void RescueCameraController::OnLevelStart() {
    if (engine::Transform* intro = mainCamera.Get()) intro->gameObject().SetActive(true);
    if (engine::Transform* fps = weaponCamera.Get()) fps->gameObject().SetActive(true);
    // Without a path the duration keeps the value it already has, 2 seconds by default.
    if (PathController* path = pathController.Get()) transitionDuration = path->FirstPointDuration();
    if (engine::Transform* intro = mainCamera.Get()) {
        intro->SetLocalRotation(engine::Quaternion::Euler(startRotation));
        intro->SetLocalPosition(startPosition);
        phase_ = "intro move";
        engine::Ref<RescueCameraController> self(this);
        engine::Tweens::LocalMove(*intro, toPosition, 1.0f).SetEase(engine::Ease::Linear).OnComplete([self] {
            // The phase is checked because a hand-over may begin within this one-second move; its
            // phase must not be overwritten.
            if (self && std::string_view(self->phase_) == "intro move") self->phase_ = "intro pose";
        });
    }
}

void RescueCameraController::TransitionToFps() {
    engine::Transform* intro = mainCamera.Get();
    engine::Transform* fps = weaponCamera.Get();
    if (!intro || !fps) return;
    phase_ = "hand-over";
    // Both tweens end with the switch below. For a duration of 2, the move waits 0.1 and runs 1.9,
    // while the turn waits 1 and runs 1.
    engine::Tweens::Move(*intro, fps->position(), transitionDuration - 0.1f).SetDelay(0.1f).SetEase(engine::Ease::OutCubic);
    engine::Tweens::Rotate(*intro, fps->eulerAngles(), transitionDuration * 0.5f)
        .SetDelay(transitionDuration * 0.5f)
        .SetEase(engine::Ease::OutCubic);
    engine::Ref<RescueCameraController> self(this);
    StartCoroutine(MHelper::DelayedAction(transitionDuration, [self] {
        if (!self) return;
        if (engine::Transform* i = self->mainCamera.Get()) i->gameObject().SetActive(false);
        if (engine::Transform* f = self->weaponCamera.Get()) f->gameObject().SetActive(true);
        self->phase_ = "first person";
    }));
}

}  // namespace Rescue
