/*
 * Builds a quad's world shape from its transform, read afresh on each call.
 */
#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics/QuadCollider.h"

namespace engine {

ColliderShape QuadCollider::WorldShape() const {
    TransformPose pose = transform().WorldPose();
    ColliderShape s;
    s.kind = ShapeKind::Quad;
    s.center = pose.TransformPoint(center_);
    s.rotation = pose.rotation;
    // Size (2, 1) under scale (-3, 1, 1) gives half extents (3, 0.5, 0).
    s.halfExtents = Vector3(std::fabs(size_.x * pose.scale.x) * 0.5f, std::fabs(size_.y * pose.scale.y) * 0.5f, 0.0f);
    return s;
}

}  // namespace engine
