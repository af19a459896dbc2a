#pragma once
// Slides one object inside a rectangle of a plane of its local axes while the primary pointer is
// held: the target is the position at the press plus the pointer's displacement since the press
// divided by a divider, clamped to the limits; the object closes on the target at a rate per second,
// optionally leaning its forward axis toward it. A plain object: the owning component calls MyUpdate
// once a frame and MyFixedUpdate once a physics step (or after MyUpdate in its frame callback).
//
// The divider must be greater than 0 (ArgumentError when built): the displacement is divided by it.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace MoreUtils {

class DragMovement {
public:
    // The first letter names the axis driven by horizontal pointer movement (bounded by xMin..xMax),
    // the second the axis driven by vertical movement (yMin..yMax); the third axis keeps its value.
    enum class MovementType : int { XY = 0, XZ = 1, YZ = 2, YX = 3, ZX = 4, ZY = 5 };

    DragMovement(engine::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
                 float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType);
    DragMovement(engine::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
                 float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType,
                 float _turnForwardAmount, float _turnRotationInterpolation);

    bool isInputLocked = false;
    bool isNegatedX = false;
    bool isNegatedY = false;
    engine::Vector3 objectStartPos;

    void MyUpdate();
    void MyFixedUpdate();
    // Turns the object's world orientation toward `newRotation` by frame time x 5 (clamped to 1).
    void SetRotation(engine::Quaternion newRotation);

    bool IsInputDown() const { return isInputDown; }
    bool GetInputDown() const { return isInputDown; }

private:
    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnMouseInputUp();
    void FixedUpdateObjectTransform();
    void SetObjectRotation();

    engine::Ref<engine::Transform> objectToDrag;
    float xMin, xMax, yMin, yMax;
    float interpolationDivider;
    float interpolationSpeed;
    float turnForwardAmount = 1.5f;
    float turnRotationInterpolation = 5.0f;
    bool isRotating = false;
    MovementType movementType;
    engine::Vector3 inputStartPos;
    engine::Vector3 objectNextPos;
    bool isInputDown = false;
};

}  // namespace MoreUtils
