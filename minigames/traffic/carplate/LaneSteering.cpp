/*
 * Moves a car body one frame further into its lane: it slides, then turns toward the lane point.
 */
#include "minigames/traffic/carplate/LaneSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace CarPlateCheck::LaneSteering {

void CarTurn(engine::Transform& body, engine::Vector3 carturnLocalPos, engine::Vector3 selectedPointWorld,
             float turnMoveSpeed, float turnSpeed, const engine::AnimationCurve& rotationCurve, float deltaTime) {
    using engine::Quaternion;
    using engine::Vector3;
    // A share of the remaining distance: speed 5 at 0.02 seconds covers 0.1 of it. The clamp
    // prevents overshoot on long frames.
    const float t = std::clamp(turnMoveSpeed * deltaTime, 0.0f, 1.0f);
    body.SetLocalPosition(Vector3::Lerp(body.localPosition(), carturnLocalPos, t));

    const Vector3 dir = (selectedPointWorld - body.position()).normalized();
    const Quaternion target = Quaternion::LookRotation(dir, Vector3::up);
    const float signedAngle = Vector3::SignedAngle(body.forward(), dir, Vector3::up);
    // The angle is in degrees, so -20 reads the curve at 0 and 30 reads it at 1.
    const float factor = rotationCurve.Evaluate(std::clamp(signedAngle, 0.0f, 1.0f));
    const Quaternion current = body.rotation();
    // Snaps within about 0.16 degrees; fabs is needed because q and -q are the same rotation.
    if (std::fabs(Quaternion::Dot(current, target)) > 0.999999f) {
        body.SetRotation(target);
        return;
    }
    body.SetRotation(Quaternion::RotateTowards(current, target, turnSpeed * deltaTime * factor));
}

}  // namespace CarPlateCheck::LaneSteering
