/*
 * Turns a held finger into a target point and eases the light towards it. OnMouseInputDown records
 * where finger and light start, OnMouseInputDrag derives objNextPos from the distance dragged
 * since then, and FixedUpdateObjectTransform closes part of the gap. Update and FixedUpdate both
 * refresh the target, but only FixedUpdate moves the light, and only while the finger is down, so
 * a release stops it where it is.
 */
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantInputSpotcontroller.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

void CatchImmigrantInputSpotcontroller::Update() {
    if (!isActive) return;
    if (engine::Input::GetMouseButtonDown(0)) OnMouseInputDown();
    if (engine::Input::GetMouseButton(0) && isInputDown) OnMouseInputDrag();
    if (engine::Input::GetMouseButtonUp(0)) OnMouseInputUp();
}

void CatchImmigrantInputSpotcontroller::FixedUpdate() {
    if (!isActive || !isInputDown) return;
    FixedUpdateObjectTransform();
    OnMouseInputDrag();
}

void CatchImmigrantInputSpotcontroller::SetActiveness(bool value) {
    isActive = value;
    isInputDown = false;
}

void CatchImmigrantInputSpotcontroller::OnMouseInputDown() {
    isInputDown = true;
    inputStartPos = engine::Input::mousePosition();
    objStartPos = moveCube ? moveCube->localPosition() : engine::Vector3{};
    objNextPos = objStartPos;
    // A new drag starts from the light, not from where the last one's drift had got to.
    xDrunk = objStartPos.x;
    yDrunk = objStartPos.z;
    // NaN equals nothing, so the first drag call takes the finger's target instead of drifting.
    xDrunkLast = std::numeric_limits<float>::quiet_NaN();
    yDrunkLast = std::numeric_limits<float>::quiet_NaN();
}

void CatchImmigrantInputSpotcontroller::OnMouseInputDrag() {
    const engine::Vector3 touch = engine::Input::mousePosition();
    const float divider = inputs.interpolationDivider != 0.0f ? inputs.interpolationDivider : 1.0f;
    const float dx = (inputStartPos.x - touch.x) / divider;
    const float dz = (inputStartPos.y - touch.y) / divider;
    // With a divider of 40, a drag 80 pixels right gives dx -2, so a light at x 18 aims for 20.
    const float tx = objStartPos.x - dx;
    const float tz = objStartPos.z - dz;
    const float step = kDrift * engine::Time::deltaTime();
    // A finger at rest lets the light creep on the way it was dragged.
    if (tx == xDrunkLast)
        xDrunk += dx >= 0.0f ? -step : step;
    else
        xDrunk = tx;
    // Keeps the undrifted target: storing xDrunk would make a resting finger look moved and undo
    // the creep.
    xDrunkLast = tx;
    if (tz == yDrunkLast)
        yDrunk += dz >= 0.0f ? -step : step;
    else
        yDrunk = tz;
    yDrunkLast = tz;
    const float y = moveCube ? moveCube->localPosition().y : objStartPos.y;
    // Screen y steers the ground's z, so yMin and yMax bound z, while the height stays the light's
    // own.
    objNextPos = {std::clamp(xDrunk, inputs.xMin, inputs.xMax), y, std::clamp(yDrunk, inputs.yMin, inputs.yMax)};
}

void CatchImmigrantInputSpotcontroller::OnMouseInputUp() { isInputDown = false; }

void CatchImmigrantInputSpotcontroller::FixedUpdateObjectTransform() {
    if (!moveCube) return;
    // The upper clamp keeps a long step from overshooting; at speed 10 and a 0.02 second step, t
    // is 0.2.
    const float t = std::clamp(inputs.interpolationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 at = moveCube->localPosition();
    moveCube->SetLocalPosition(at + (objNextPos - at) * t);
}
