#pragma once
#include <cmath>
// A collider's shape in world space, computed from its transform once per query or step. All the
// geometry of the physics lives here: closest points, distances, ray and sphere casts, overlaps.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class ShapeKind { Sphere, Box, Capsule, Quad };

struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    Vector2 textureCoord;
};

// Scales may be negative (mirrored objects); extents and radii use their magnitudes.
inline Vector3 AbsComponents(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

struct ColliderShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Quaternion rotation;     // box and quad
    Vector3 halfExtents;     // box; a quad lies in its local xy plane with z = 0 and faces local -z
    float radius = 0.0f;     // sphere and capsule
    Vector3 segmentA, segmentB;  // capsule: the ends of its core segment

    Bounds Aabb() const;
    // A sphere around the whole shape, cheaper to test a ray against than the box.
    void BoundingSphere(Vector3& centre, float& boundingRadius) const;
    // The point of the shape nearest to p; p itself when p is inside.
    Vector3 ClosestPoint(Vector3 p) const;
    // 0 inside the shape.
    float Distance(Vector3 p) const;

    // The first entry of the ray into the shape within maxDistance. A ray that starts inside misses;
    // a quad is hit from its front only unless hitBackfaces.
    bool Raycast(const Ray& ray, float maxDistance, bool hitBackfaces, ShapeHit& hit) const;
    // The first contact of a sphere of `castRadius` swept along the ray. A shape that the sphere
    // already touches at the start is not reported.
    bool SphereCast(const Ray& ray, float castRadius, float maxDistance, ShapeHit& hit) const;

    static bool Overlap(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace engine
