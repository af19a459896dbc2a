#pragma once
#include <algorithm>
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
    // Overlap of two spheres: whether max(0, |d| - b.radius) <= a.radius + kTouch in float sums.
    // Inline for the contact pass, where it is the commonest pair. Squared distances clearly
    // inside or outside the reach decide without the root: the margin of 1e-5 is far wider than
    // the rounding of either form, so both give the same answer (radii of 0 and more).
    static bool SpheresOverlap(const ColliderShape& a, const ColliderShape& b) {
        return SpheresOverlap(a.center, a.radius, b.center, b.radius);
    }
    static bool SpheresOverlap(Vector3 centerA, float radiusA, Vector3 centerB, float radiusB) {
        const Vector3 d = centerA - centerB;
        const float d2 = d.sqrMagnitude();
        const float reach = radiusA + kTouch;
        const double whole = static_cast<double>(reach) + static_cast<double>(radiusB);
        const double whole2 = whole * whole;
        if (radiusA >= 0.0f && radiusB >= 0.0f) {
            if (static_cast<double>(d2) > whole2 * (1.0 + 1e-5)) return false;
            if (static_cast<double>(d2) < whole2 * (1.0 - 1e-5)) return true;
        }
        return std::max(0.0f, std::sqrt(d2) - radiusB) <= reach;
    }

    // Shapes that touch count as overlapping, as resting objects must report their contact.
    static constexpr float kTouch = 1e-5f;
};

}  // namespace engine
