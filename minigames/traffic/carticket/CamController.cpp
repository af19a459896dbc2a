/*
 * While active, turns the camera toward one tracked object and places a UI marker over a second
 * one. Update rotates first and projects afterwards, so the marker is computed from the view of
 * the same frame. OnLevelInit records the pose that OnLevelReset restores, and the first camera
 * initialised holds the shared instance until it is destroyed.
 */
#include "minigames/traffic/carticket/CamController.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharFindCollider.h"

namespace CarTicket {

void CamController::OnLevelInit() {
    isActive = true;
    if (!instance_) instance_ = this;
    if (!mCamera) mCamera = GetComponent<engine::Camera>();
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
}

void CamController::OnLevelReset() {
    isActive = false;
    if (auto* finder = characterFindCollider.Get()) finder->OnLevelReset();
    startPosRot.ReSetTransformValues(transform(), true);
}

void CamController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void CamController::Update() {
    if (!isActive) return;
    RotateCamToFollowObj();
    RePositionRadarUI();
}

void CamController::RotateCamToFollowObj() {
    auto* target = trackedObject.Get();
    if (!target) return;
    const engine::Vector3 toTarget = target->position() - transform().position();
    const engine::Vector3 dir = toTarget.magnitude() < 1e-5f ? engine::Vector3::zero : toTarget.normalized();
    // Each frame closes a share of the remaining gap: trackSpeed 4 at 0.02 s gives 0.08. The clamp
    // stops a long frame from overshooting, since 0.5 s would give 2.
    const engine::Vector3 forward =
        engine::Vector3::Lerp(transform().forward(), dir, engine::Mathf::Clamp01(trackSpeed * engine::Time::deltaTime()));
    // Blending nearly opposite directions can leave almost no length, which gives no direction to
    // look along, so the rotation is kept.
    if (forward.magnitude() > 1e-5f) transform().SetRotation(engine::Quaternion::LookRotation(forward));
}

void CamController::RePositionRadarUI() {
    auto* marker = markerRtra.Get();
    auto* cam = mCamera.Get();
    auto* aim = verticalTrackedObject.Get();
    if (!marker || !cam || !aim) return;
    const engine::Vector3 screen = cam->WorldToScreenPoint(aim->position() + engine::Vector3{0.0f, upPositioner, 0.0f});
    // Without a canvas the raw screen coordinates are used as the marker's local position.
    engine::Vector2 local{screen.x, screen.y};
    if (auto* canvas = canvasRect.Get()) local = canvas->ScreenPointToLocalPoint({screen.x, screen.y});
    marker->SetLocalPosition({local.x, local.y, 0.0f});
}

}  // namespace CarTicket
