/*
 * Turns the local capsule into a world radius and the centre line between its two cap centres.
 */
#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderShape CapsuleCollider::WorldShape() const {
    TransformPose pose = transform().WorldPose();
    Vector3 scale = AbsComponents(pose.scale);
    Vector3 axis;
    axis[direction_] = 1.0f;
    const float axisScale = scale[direction_];
    // The section must stay round, so the larger of the two side scales applies to the radius.
    const float sideScale = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.center = pose.TransformPoint(center_);
    s.rotation = pose.rotation;
    s.radius = std::fabs(radius_) * sideScale;
    // The caps use up a radius at either end: height 2 and radius 0.5 leave 0.5. A height below
    // the diameter gives 0, a sphere.
    const float half = std::max(0.0f, std::fabs(height_) * axisScale * 0.5f - s.radius);
    Vector3 worldAxis = pose.rotation * axis;
    s.segmentA = s.center - worldAxis * half;
    s.segmentB = s.center + worldAxis * half;
    return s;
}

}  // namespace engine
