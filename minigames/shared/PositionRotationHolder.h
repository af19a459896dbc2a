#pragma once
// An editor-set pose: a position and Euler angles in degrees, applied as local values.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

struct PositionRotationHolder {
    engine::Vector3 position;
    engine::Vector3 rotation;

    void ApplyLocal(engine::Transform& transform) const {
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(rotation);
    }
};
