#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 WorldPoint(const TransformPose& pose, Vector3 local) {
    return pose.rotation * Vector3::Scale(pose.scale, local) + pose.position;
}
}  // namespace

ColliderShape BoxCollider::WorldShape() const {
    TransformPose pose = transform().WorldPose();
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.center = WorldPoint(pose, center_);
    s.rotation = pose.rotation;
    s.halfExtents = Abs(Vector3::Scale(size_, pose.scale)) * 0.5f;
    return s;
}

}  // namespace engine
