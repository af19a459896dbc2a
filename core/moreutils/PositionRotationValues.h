#pragma once
// A pose: a position and Euler angles in degrees. Captured from a transform at a level's start and
// applied again at each reset.
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace MoreUtils {

class PositionRotationValues {
public:
    engine::Vector3 Position;
    engine::Vector3 Rotation;

    PositionRotationValues() = default;
    PositionRotationValues(engine::Vector3 pos, engine::Vector3 rot) : Position(pos), Rotation(rot) {}
    // Local position and local Euler angles (each 0..360) with isLocal, else the world ones.
    PositionRotationValues(const engine::Transform& refItem, bool isLocal);

    // Local position and rotation with islocal, else the world position and rotation together.
    void ReSetTransformValues(engine::Transform& refItem, bool islocal) const;

    // "Position: (1.00, 2.00, 3.00), Rotation: (0.00, 90.00, 0.00)".
    std::string ToString() const;

    // t clamped to 0..1; angles blend as plain numbers, without wrapping.
    static PositionRotationValues Lerp(const PositionRotationValues& from, const PositionRotationValues& to, float t);
    // t in -1..1: from -> middle over [-1, 0] and middle -> to over [0, 1], clamped at both ends.
    static PositionRotationValues Lerp(const PositionRotationValues& from, const PositionRotationValues& middle,
                                       const PositionRotationValues& to, float t);
};

}  // namespace MoreUtils
