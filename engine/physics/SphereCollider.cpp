/*
 * Builds a sphere's world shape from its transform, read afresh on each call.
 */
#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    TransformPose pose = transform().WorldPose();
    Vector3 scale = AbsComponents(pose.scale);
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.center = pose.TransformPoint(center_);
    s.rotation = pose.rotation;
    // Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5.
    s.radius = std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
    return s;
}

}  // namespace engine
