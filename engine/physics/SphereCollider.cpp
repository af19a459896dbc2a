#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 WorldPoint(const TransformPose& pose, Vector3 local) {
    return pose.rotation * Vector3::Scale(pose.scale, local) + pose.position;
}
}  // namespace

ColliderShape SphereCollider::WorldShape() const {
    TransformPose pose = transform().WorldPose();
    Vector3 scale = Abs(pose.scale);
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.center = WorldPoint(pose, center_);
    s.rotation = pose.rotation;
    s.radius = std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
    return s;
}

}  // namespace engine
