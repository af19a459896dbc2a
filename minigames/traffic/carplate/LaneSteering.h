#pragma once
// The lane change the car-plate patrol car and the traffic cars share: the body slides toward its
// lane target and turns toward the lane point, faster when the point lies to its right.
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace CarPlateCheck::LaneSteering {

void CarTurn(engine::Transform& body, engine::Vector3 carturnLocalPos, engine::Vector3 selectedPointWorld,
             float turnMoveSpeed, float turnSpeed, const engine::AnimationCurve& rotationCurve, float deltaTime);

}  // namespace CarPlateCheck::LaneSteering
