/*
 * Turns the local box into a world one: centre through the whole pose, orientation from its
 * rotation, size from its scale.
 */
#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    TransformPose pose = transform().WorldPose();
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.center = pose.TransformPoint(center_);
    s.rotation = pose.rotation;
    // A mirroring scale is negative; the shape tests need half extents that are not.
    s.halfExtents = AbsComponents(Vector3::Scale(size_, pose.scale)) * 0.5f;
    return s;
}

}  // namespace engine
