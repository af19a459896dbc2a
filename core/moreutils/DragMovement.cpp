/*
 * Splits a drag into pointer reading and motion. MyUpdate records the press and keeps
 * objectNextPos, the clamped target, current while the pointer is held; MyFixedUpdate moves the
 * object a fraction of the way there and may turn it. The two share isInputDown and objectNextPos,
 * and both do nothing while input is locked. Positions are local to the object's parent.
 */
#include "core/moreutils/DragMovement.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Errors.h"
#include "engine/time/Time.h"

namespace MoreUtils {

using engine::Vector3;

namespace {
// Low bound first, as the drag rules give it (an inverted range gives the low bound or the high one).
float ClampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// The divider test is written as a negated comparison, so NaN is refused along with zero and
// negative values.
DragMovement::DragMovement(engine::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
                           float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType)
    : objectToDrag(dragObject),
      xMin(_xMin),
      xMax(_xMax),
      yMin(_yMin),
      yMax(_yMax),
      interpolationDivider(_interpolationDivider),
      interpolationSpeed(_interpolitionSpeed),
      movementType(_myMovementType) {
    if (!dragObject) throw engine::ArgumentError("DragMovement needs an object to drag.");
    // A divider of 0 would turn the press frame's displacement into 0 / 0.
    if (!(_interpolationDivider > 0.0f)) throw engine::ArgumentError("DragMovement needs a divider greater than 0.");
}

DragMovement::DragMovement(engine::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
                           float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType,
                           float _turnForwardAmount, float _turnRotationInterpolation)
    : DragMovement(dragObject, _xMin, _xMax, _yMin, _yMax, _interpolationDivider, _interpolitionSpeed, _myMovementType) {
    // The delegated constructor has already checked the arguments; this one adds the turn
    // settings, and using it is the only way rotation gets switched on.
    turnForwardAmount = _turnForwardAmount;
    turnRotationInterpolation = _turnRotationInterpolation;
    isRotating = true;
}

void DragMovement::MyUpdate() {
    if (isInputLocked) return;
    // A press is handled before the drag test, so the target is set in the press frame itself and
    // a following physics step does not use the one left from the previous drag.
    if (engine::Input::GetMouseButtonDown(0)) OnMouseInputDown();
    if (engine::Input::GetMouseButton(0) && isInputDown) OnMouseInputDrag();
    if (engine::Input::GetMouseButtonUp(0) && isInputDown) OnMouseInputUp();
}

void DragMovement::MyFixedUpdate() {
    // Motion needs the pointer held: on release the object stays where it is and does not finish
    // its approach.
    if (isInputLocked || !isInputDown) return;
    FixedUpdateObjectTransform();
}

void DragMovement::OnMouseInputDown() {
    // Both origins are taken together at the press, so the object does not jump to the pointer and
    // no error builds up from frame to frame.
    objectStartPos = objectToDrag->localPosition();
    inputStartPos = engine::Input::mousePosition();
    isInputDown = true;
}

void DragMovement::OnMouseInputDrag() {
    const Vector3 pointer = engine::Input::mousePosition();
    // With a divider of 100, a pointer 250 to the right gives dx = 2.5; from a start of 1 with
    // limits -3 to 3, the target 3.5 is clamped to 3.
    float dx = (pointer.x - inputStartPos.x) / interpolationDivider;
    float dy = (pointer.y - inputStartPos.y) / interpolationDivider;
    if (isNegatedX) dx = -dx;
    if (isNegatedY) dy = -dy;
    const Vector3 start = objectStartPos;
    // The axis outside the plane is read live, so movement given to it elsewhere during the drag
    // is kept.
    const Vector3 current = objectToDrag->localPosition();
    switch (movementType) {
        case MovementType::XY:
            objectNextPos = Vector3(ClampTo(start.x + dx, xMin, xMax), ClampTo(start.y + dy, yMin, yMax), current.z);
            break;
        case MovementType::XZ:
            objectNextPos = Vector3(ClampTo(start.x + dx, xMin, xMax), current.y, ClampTo(start.z + dy, yMin, yMax));
            break;
        case MovementType::YZ:
            objectNextPos = Vector3(current.x, ClampTo(start.y + dx, xMin, xMax), ClampTo(start.z + dy, yMin, yMax));
            break;
        // Limits go with the pointer direction, not the object axis: here x follows dy and is held
        // within yMin to yMax.
        case MovementType::YX:
            objectNextPos = Vector3(ClampTo(start.x + dy, yMin, yMax), ClampTo(start.y + dx, xMin, xMax), current.z);
            break;
        case MovementType::ZX:
            objectNextPos = Vector3(ClampTo(start.x + dy, yMin, yMax), current.y, ClampTo(start.z + dx, xMin, xMax));
            break;
        case MovementType::ZY:
            objectNextPos = Vector3(current.x, ClampTo(start.y + dy, yMin, yMax), ClampTo(start.z + dx, xMin, xMax));
            break;
        default: break;  // an unknown plane leaves the target as it was
    }
}

void DragMovement::OnMouseInputUp() { isInputDown = false; }

void DragMovement::FixedUpdateObjectTransform() {
    // The share of the remaining gap closed in this step: speed 10 over 0.02 seconds gives 0.2.
    // The clamp keeps a long step from overshooting the target.
    const float k = engine::Mathf::Clamp01(interpolationSpeed * engine::Time::deltaTime());
    const Vector3 current = objectToDrag->localPosition();
    objectToDrag->SetLocalPosition(current + (objectNextPos - current) * k);
    // Turning comes after the move, since it measures the gap that is still left.
    if (isRotating) SetObjectRotation();
}

void DragMovement::SetObjectRotation() {
    // The forward offset keeps this vector pointing ahead when the gap closes: with an offset of
    // 1.5 and 0.5 left on x it is (0.5, 0, 1.5).
    const Vector3 d = objectNextPos + Vector3(0.0f, 0.0f, 1.0f) * turnForwardAmount - objectToDrag->localPosition();
    engine::Transform* parent = objectToDrag->parent();
    const Vector3 f = parent ? parent->forward() : Vector3::forward;
    const float t = engine::Mathf::Clamp01(turnRotationInterpolation * engine::Time::deltaTime());
    // The blend starts from f on each step, not from the present rotation, so t sets how far the
    // object leans: 5 over 0.02 seconds gives a tenth of the way toward d.
    const Vector3 forward = f + (d - f) * t;
    objectToDrag->SetRotation(engine::Quaternion::LookRotation(forward, Vector3::up));
}

// One call covers only part of the turn, a tenth at 0.02 seconds, so it has to be repeated to
// arrive. It ignores the turn settings, and a rotating drag sets the orientation again on its next
// step.
void DragMovement::SetRotation(engine::Quaternion newRotation) {
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * 5.0f);
    objectToDrag->SetRotation(engine::Quaternion::Lerp(objectToDrag->rotation(), newRotation, t));
}

}  // namespace MoreUtils
