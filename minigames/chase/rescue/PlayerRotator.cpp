/*
 * Input handlers write only a goal, objNextRot, and the fixed step eases the aim object toward it,
 * so drags and the recentring tween share one path. The fixed step then turns the follower toward
 * lookatTarget, leans it by the lag that remains and refreshes the screen position.
 * OnMouseInputDown has to come before OnMouseInputDrag, because a drag is measured from the
 * position and rotation stored there. Rest rotations are captured once and put back by
 * ResetRotater, while the cover calls move only the second camera transform.
 */
#include "minigames/chase/rescue/PlayerRotator.h"

#include <algorithm>
#include <cmath>

#include "core/timers/MHelper.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Rescue {

namespace {
// Brings a 0 to 360 angle to -180 to 180 so it can be compared with limits such as -30 to 30: 350
// becomes -10.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
// std::fmod keeps the sign of its input, so -370 gives -10 first and 350 after the correction.
float Positive(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}
}  // namespace

// Runs its body once: a later call would otherwise store an already turned pose as the rest pose.
void PlayerRotator::TakeStartRotations() {
    if (isAwake) return;
    isAwake = true;
    if (lookatFollower) lookatFollower_Base = lookatFollower->rotation();
    if (lookatLeanTransform) lookatLeanTransform_Base = lookatLeanTransform->localRotation();
    if (rotatingObject) rotatingObject_Base = rotatingObject->localRotation();
    if (engine::Transform* c = Camera(1)) cameraTransforms_Base = c->rotation();
    if (engine::Transform* c = Camera(0)) cameraTransforms_Base2 = c->rotation();
}

void PlayerRotator::ResetRotater() {
    // A reset may come before Awake; without this the bases would hold no captured pose.
    TakeStartRotations();
    if (lookatFollower) lookatFollower->SetRotation(lookatFollower_Base);
    if (lookatLeanTransform) lookatLeanTransform->SetLocalRotation(lookatLeanTransform_Base);
    if (rotatingObject) rotatingObject->SetLocalRotation(rotatingObject_Base);
    if (engine::Transform* c = Camera(1)) c->SetRotation(cameraTransforms_Base);
    if (engine::Transform* c = Camera(0)) c->SetRotation(cameraTransforms_Base2);
    // The goal is cleared too, or the next fixed step would start turning the aim object back to
    // the old one.
    objNextRot = objStartRot = inputStartPos = engine::Vector3::zero;
}

void PlayerRotator::OnMouseInputDown() {
    if (rotatingObject) {
        const engine::Vector3 e = rotatingObject->localEulerAngles();
        objStartRot.y = Signed(e.y);
        objStartRot.x = Signed(e.x);
    }
    inputStartPos = engine::Input::mousePosition();
    // With no offset yet, this sets the goal to the current rotation within the limits, which
    // drops whatever was left of the previous turn.
    OnMouseInputDrag();
}

// The goal is the start rotation plus the whole drag, not a sum of steps. With a divider of 10, 50
// units to the right from a yaw of 5 give 10; 400 units give 45, cut to 30.
void PlayerRotator::OnMouseInputDrag() {
    const engine::Vector3 p = engine::Input::mousePosition();
    const float d = inputs.interpolationDivider;
    // The lower limit last: it wins when a pair is crossed.
    float y = (p.x - inputStartPos.x) / d + objStartRot.y;
    y = std::max(std::min(y, inputs.xMax), inputs.xMin);
    float x = (inputStartPos.y - p.y) / d + objStartRot.x;
    x = std::max(std::min(x, inputs.yMax), inputs.yMin);
    objNextRot = {x, y, 0.0f};
}

void PlayerRotator::OnFixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (engine::Transform* c1 = Camera(1))
        if (engine::Transform* c0 = Camera(0)) c1->SetRotation(c0->rotation());
    // The factor is the share of the remaining turn: speed 10 and a 0.02 s step cover a fifth of
    // it. The cap stops a long step at the goal.
    if (rotatingObject)
        rotatingObject->SetLocalRotation(engine::Quaternion::Lerp(rotatingObject->localRotation(), engine::Quaternion::Euler(objNextRot),
                                                                  std::min(1.0f, inputs.interpolationSpeed * dt)));
    RotatingVision();
}

void PlayerRotator::RotatingVision() {
    if (!lookatTarget || !lookatFollower) return;
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 to = lookatTarget->position() + lookatOffSet - lookatFollower->position();
    const engine::Quaternion target = engine::Quaternion::LookRotation(to);
    lookatFollower->SetRotation(engine::Quaternion::Slerp(lookatFollower->rotation(), target, rotationSpeed * dt));
    if (lookatLeanTransform) {
        // Measured after the follower has moved, so this is the lag still left, times four. A
        // target yaw of 92 against 91 gives 4 and a lean of -4; against 93.5 it gives -6 and a
        // lean of 6.
        const float e = 4.0f * (Positive(target.eulerAngles().y) - Positive(lookatFollower->eulerAngles().y));
        const float lean = std::clamp(-e, -4.0f, 8.0f);
        lookatLeanTransform->SetLocalRotation(engine::Quaternion::Lerp(lookatLeanTransform->localRotation(),
                                                                       engine::Quaternion::Euler(0, 0, lean), leanSpeed * dt));
    }
    PositionCrosshair();
}

void PlayerRotator::PositionCrosshair() {
    // Without a camera or target the last screen position stays.
    if (cam && lookatTarget) screenPos = MHelper::GetCanvasPositionOfWorldObject(*cam, lookatTarget->position());
}

void PlayerRotator::OnMovingPoint() {
    if (recentre_.IsActive()) recentre_.Kill();
    // The tween can outlive this object, so its callbacks hold a checked reference instead of a
    // bare pointer.
    engine::Ref<PlayerRotator> self(this);
    recentre_ = engine::Tweens::To(
        [self] { return self ? self->objNextRot : engine::Vector3::zero; },
        [self](engine::Vector3 v) {
            if (self) self->objNextRot = v;
        },
        engine::Vector3::zero, 0.3f);
}

void PlayerRotator::DropCamera(float y) {
    engine::Transform* c1 = Camera(1);
    if (!c1) return;
    // Two running drops would both write the same local height.
    if (coverDrop_.IsActive()) coverDrop_.Kill();
    coverDrop_ = engine::Tweens::LocalMoveY(*c1, y, 0.1f);
}

void PlayerRotator::PlayerCover() {
    if (!isNormalShooter || !rotatingObject) return;
    // Read from 0 to 360: a turn left or a tilt up counts as large.
    const engine::Vector3 e = rotatingObject->localEulerAngles();
    const float yaw = Positive(e.y), pitch = Positive(e.x);
    // Yaw is tested first. A yaw of -10 reads 350 and gives -0.3; yaw 5 with pitch 10 gives
    // -0.4615385; yaw 5 with pitch 1 gives -0.06.
    DropCamera(yaw > 14.0f ? -0.3f : pitch > 2.0f ? -0.4615385f : -0.06f);
}

void PlayerRotator::PlayerUnCover() {
    if (isNormalShooter) DropCamera(0.0f);
}

}  // namespace Rescue
