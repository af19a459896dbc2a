/*
 * Answers geometric questions about world-space spheres, capsules, boxes and quads: bounds,
 * nearest point, distance, rays, swept spheres and overlap. The public methods branch on the kind
 * and leave the longer sums to the helpers at the top. SphereCast advances by Distance and takes
 * its contact from ClosestPoint, while Overlap picks a test for the pair of kinds and reduces a
 * sphere to a distance from its centre. Rays that start inside a sphere, capsule or box report no
 * hit, and the ray helpers write the hit only when they succeed.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kTouch = ColliderShape::kTouch;
// Below this a squared length or a direction component counts as zero, which keeps it out of a
// divisor.
constexpr float kParallel = 1e-12f;

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // t is the projection of p as a fraction of the segment, held to its ends. A segment of no
    // length gives a.
    float t = len2 > 0.0f ? Clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// The squared distance between segments p1-q1 and p2-q2 (closest points by clamped parameters).
float SegmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Segments without length are handled first, because the general case divides by a and e.
    if (a <= kParallel && e <= kParallel) return r.sqrMagnitude();
    if (a <= kParallel) {
        t = Clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kParallel) {
            s = Clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            // This is the squared length of the cross product of d1 and d2, so it vanishes for
            // parallel segments. Any s then serves as a start, and 0 is taken.
            float denom = a * e - b * b;
            s = denom > kParallel ? Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. If it falls outside the segment it is clamped, and s
            // must be solved again for that end. From (0,0,0)-(1,0,0) to (2,1,0)-(2,3,0), s clamps
            // to 1, t comes out at -0.5 and becomes 0, s stays 1, and the squared distance is 2.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// Undoes the centre first and the rotation second, the reverse of how ClosestOnBox goes back to
// world space.
Vector3 ToLocal(const ColliderShape& s, Vector3 p) { return Quaternion::Inverse(s.rotation) * (p - s.center); }

Vector3 ClosestOnBox(const ColliderShape& s, Vector3 p) {
    Vector3 local = ToLocal(s, p);
    Vector3 h = s.halfExtents;
    // A point inside the box is not changed by the clamp, so it comes back as its own nearest
    // point.
    Vector3 clamped(Clamp(local.x, -h.x, h.x), Clamp(local.y, -h.y, h.y), Clamp(local.z, -h.z, h.z));
    return s.rotation * clamped + s.center;
}

// Solves t² + 2bt + c = 0, which takes ray.direction to be of unit length. With radius 1 and the
// centre 5 ahead, b = -5, c = 24, disc = 1 and t = 4.
bool RaySphere(Vector3 center, float radius, const Ray& ray, float maxDistance, ShapeHit& hit) {
    Vector3 oc = ray.origin - center;
    float b = Vector3::Dot(oc, ray.direction);
    float c = oc.sqrMagnitude() - radius * radius;
    if (c <= 0.0f || b > 0.0f) return false;  // starts inside, or points away
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The smaller root is where the ray enters; the larger one is where it leaves.
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - center).normalized();
    return true;
}

// Works in the box's frame, where the box is the overlap of three slabs. The ray is inside from
// the latest entry to the earliest exit, and misses if the exit comes first.
bool RayBox(const ColliderShape& s, const Ray& ray, float maxDistance, ShapeHit& hit) {
    Quaternion inverse = Quaternion::Inverse(s.rotation);
    Vector3 o = inverse * (ray.origin - s.center);
    Vector3 d = inverse * ray.direction;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float h = s.halfExtents[i], oi = o[i], di = d[i];
        // A ray running along a slab never crosses its planes: it misses when outside them, and
        // otherwise this axis sets no limit.
        if (std::fabs(di) < kParallel) {
            if (oi < -h || oi > h) return false;
            continue;
        }
        float t1 = (-h - oi) / di, t2 = (h - oi) / di;
        float nearT = std::min(t1, t2), farT = std::max(t1, t2);
        if (nearT > tmin) {
            tmin = nearT;
            axis = i;
            // The face entered looks against the ray. With half size 1, a ray from x = -5 towards
            // +x enters at t = 4 through the face whose normal is -x.
            sign = di > 0.0f ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, farT);
        if (tmin > tmax) return false;
    }
    // A negative entry means the ray starts inside the box or the box lies behind it.
    if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return false;
    Vector3 n;
    n[axis] = sign;
    hit.distance = tmin;
    hit.point = ray.GetPoint(tmin);
    hit.normal = s.rotation * n;
    return true;
}

bool RayQuad(const ColliderShape& s, const Ray& ray, float maxDistance, bool hitBackfaces, ShapeHit& hit) {
    Quaternion inverse = Quaternion::Inverse(s.rotation);
    Vector3 o = inverse * (ray.origin - s.center);
    Vector3 d = inverse * ray.direction;
    // A ray parallel to the quad's plane misses, even when it lies in it.
    if (std::fabs(d.z) < kParallel) return false;
    const bool front = d.z > 0.0f;  // the face looks along local -z
    if (!front && !hitBackfaces) return false;
    float t = -o.z / d.z;
    if (t < 0.0f || t > maxDistance) return false;
    Vector3 p = o + d * t;
    float hx = s.halfExtents.x, hy = s.halfExtents.y;
    if (std::fabs(p.x) > hx || std::fabs(p.y) > hy) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    // The normal is turned towards the side the ray came from, so a back-face hit faces the ray as
    // well.
    hit.normal = s.rotation * Vector3(0.0f, 0.0f, front ? -1.0f : 1.0f);
    // Maps -hx..hx to 0..1, and y likewise: with hx = 2, p.x = 1 gives 0.75. A side of no length
    // gives 0.5.
    hit.textureCoord = Vector2(hx > 0.0f ? p.x / (2.0f * hx) + 0.5f : 0.5f, hy > 0.0f ? p.y / (2.0f * hy) + 0.5f : 0.5f);
    return true;
}

// Takes the nearest hit among the cylinder side and the two end spheres.
bool RayCapsule(const ColliderShape& s, const Ray& ray, float maxDistance, ShapeHit& hit) {
    Vector3 a = s.segmentA, b = s.segmentB;
    const float r = s.radius;
    // An origin inside the capsule or on its surface is a miss, matching the sphere.
    if ((ClosestOnSegment(a, b, ray.origin) - ray.origin).sqrMagnitude() <= r * r) return false;
    bool found = false;
    ShapeHit best;
    best.distance = std::numeric_limits<float>::infinity();
    Vector3 axis = b - a;
    float length = axis.magnitude();
    if (length > 1e-6f) {
        Vector3 u = axis / length;
        Vector3 m = ray.origin - a;
        // Removing the parts along the axis leaves a ray against a circle of radius r, seen end
        // on.
        Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
        Vector3 mp = m - u * Vector3::Dot(m, u);
        float A = dp.sqrMagnitude(), B = 2.0f * Vector3::Dot(mp, dp), C = mp.sqrMagnitude() - r * r;
        // A ray parallel to the axis cannot enter through the side, so only the end spheres are
        // left.
        if (A > kParallel) {
            float disc = B * B - 4.0f * A * C;
            if (disc >= 0.0f) {
                float t = (-B - std::sqrt(disc)) / (2.0f * A);
                float along = Vector3::Dot(m + ray.direction * t, u);
                // The side counts only between the two ends; beyond them the infinite cylinder is
                // not part of the capsule.
                if (t >= 0.0f && along >= 0.0f && along <= length) {
                    best.distance = t;
                    best.point = ray.GetPoint(t);
                    best.normal = (best.point - (a + u * along)).normalized();
                    found = true;
                }
            }
        }
    }
    // Whole spheres are tested, not half ones. The halves buried in the cylinder do no harm, since
    // a ray reaches the capsule's outer surface before them and the smaller distance wins.
    for (Vector3 end : {a, b}) {
        ShapeHit capHit;
        if (RaySphere(end, r, ray, maxDistance, capHit) && capHit.distance < best.distance) {
            best = capHit;
            found = true;
        }
    }
    // The side hit has not been held to maxDistance until here.
    if (!found || best.distance > maxDistance) return false;
    hit = best;
    return true;
}

// Separating axis test: two boxes are apart exactly when their projections are apart on one of 15
// axes, the three face normals of each and the nine cross products of their edges.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const Vector3 axesA[3] = {a.rotation * Vector3::right, a.rotation * Vector3::up, a.rotation * Vector3::forward};
    const Vector3 axesB[3] = {b.rotation * Vector3::right, b.rotation * Vector3::up, b.rotation * Vector3::forward};
    const Vector3 offset = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        float len2 = axis.sqrMagnitude();
        if (len2 < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::fabs(Vector3::Dot(axesA[i], axis));
            rb += b.halfExtents[i] * std::fabs(Vector3::Dot(axesB[i], axis));
        }
        // The axis need not be of unit length. Both sides of the comparison scale with its length,
        // so the touch margin has to be scaled too.
        return std::fabs(Vector3::Dot(offset, axis)) > ra + rb + kTouch * std::sqrt(len2);
    };
    for (const Vector3& axis : axesA)
        if (separated(axis)) return false;
    for (const Vector3& axis : axesB)
        if (separated(axis)) return false;
    // Needed for boxes that pass each other edge to edge, which no face normal separates.
    for (const Vector3& x : axesA)
        for (const Vector3& y : axesB)
            if (separated(Vector3::Cross(x, y))) return false;
    return true;
}

// The distance from a box to a segment is convex along the segment, so a golden-section search
// finds its minimum.
bool CapsuleBoxOverlap(const ColliderShape& capsule, const ColliderShape& box) {
    const Vector3 a = capsule.segmentA, ab = capsule.segmentB - capsule.segmentA;
    auto f = [&](float t) { return box.Distance(a + ab * t); };
    const float limit = capsule.radius + kTouch;
    // The ends are tried first, because the search below probes only interior points.
    if (f(0.0f) <= limit || f(1.0f) <= limit) return true;
    // With this ratio one of the two probes falls where the next round needs it, so each round
    // costs a single new distance.
    constexpr float kInvPhi = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - kInvPhi * (hi - lo), x2 = lo + kInvPhi * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 40; ++i) {
        // Any probe within reach settles the answer; the exact minimum is not needed.
        if (f1 <= limit || f2 <= limit) return true;
        // By convexity the minimum cannot lie beyond the higher probe, so that end is cut off.
        // Forty rounds shrink the range to under 1e-8 of the segment.
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = f(x2);
        }
    }
    return std::min(f1, f2) <= limit;
}

bool IsBoxLike(ShapeKind k) { return k == ShapeKind::Box || k == ShapeKind::Quad; }

}  // namespace

Bounds ColliderShape::Aabb() const {
    switch (kind) {
        case ShapeKind::Sphere: return Bounds(center, Vector3(2 * radius, 2 * radius, 2 * radius));
        case ShapeKind::Capsule: {
            Vector3 r(radius, radius, radius);
            return Bounds::FromMinMax(Vector3::Min(segmentA, segmentB) - r, Vector3::Max(segmentA, segmentB) + r);
        }
        case ShapeKind::Box:
        case ShapeKind::Quad: {
            Vector3 ax = rotation * Vector3::right, ay = rotation * Vector3::up, az = rotation * Vector3::forward;
            // Each world half size adds up what the three rotated half extents reach along that
            // axis. A box of half size 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414
            // in x.
            Vector3 e(std::fabs(ax.x) * halfExtents.x + std::fabs(ay.x) * halfExtents.y + std::fabs(az.x) * halfExtents.z,
                      std::fabs(ax.y) * halfExtents.x + std::fabs(ay.y) * halfExtents.y + std::fabs(az.y) * halfExtents.z,
                      std::fabs(ax.z) * halfExtents.x + std::fabs(ay.z) * halfExtents.y + std::fabs(az.z) * halfExtents.z);
            return Bounds(center, e * 2.0f);
        }
    }
    return Bounds(center, Vector3::zero);
}

void ColliderShape::BoundingSphere(Vector3& centre, float& boundingRadius) const {
    switch (kind) {
        case ShapeKind::Sphere:
            centre = center;
            boundingRadius = radius;
            return;
        case ShapeKind::Capsule:
            centre = (segmentA + segmentB) * 0.5f;
            // Reaches from the middle of the centre line to the tip of a cap.
            boundingRadius = (segmentB - segmentA).magnitude() * 0.5f + radius;
            return;
        case ShapeKind::Box:
        case ShapeKind::Quad:
            centre = center;
            // The distance from the centre to a corner, the same however the box is turned: half
            // extents 1, 2, 2 give 3.
            boundingRadius = halfExtents.magnitude();
            return;
    }
}

// The shapes are solid here: a point inside comes back unchanged, and one outside is moved to the
// surface.
Vector3 ColliderShape::ClosestPoint(Vector3 p) const {
    switch (kind) {
        case ShapeKind::Sphere: {
            Vector3 d = p - center;
            float dist = d.magnitude();
            // The test also keeps a point at the very centre, where dist is 0, away from the
            // division.
            return dist <= radius ? p : center + d * (radius / dist);
        }
        case ShapeKind::Capsule: {
            Vector3 core = ClosestOnSegment(segmentA, segmentB, p);
            Vector3 d = p - core;
            float dist = d.magnitude();
            return dist <= radius ? p : core + d * (radius / dist);
        }
        case ShapeKind::Box:
        case ShapeKind::Quad: return ClosestOnBox(*this, p);
    }
    return p;
}

// Never negative: 0 anywhere inside, so it does not tell how deep a point lies.
float ColliderShape::Distance(Vector3 p) const {
    switch (kind) {
        case ShapeKind::Sphere: return std::max(0.0f, (p - center).magnitude() - radius);
        case ShapeKind::Capsule: return std::max(0.0f, (p - ClosestOnSegment(segmentA, segmentB, p)).magnitude() - radius);
        case ShapeKind::Box:
        case ShapeKind::Quad: return (p - ClosestOnBox(*this, p)).magnitude();
    }
    return 0.0f;
}

// hitBackfaces matters to quads alone; the other kinds ignore it.
bool ColliderShape::Raycast(const Ray& ray, float maxDistance, bool hitBackfaces, ShapeHit& hit) const {
    switch (kind) {
        case ShapeKind::Sphere: return RaySphere(center, radius, ray, maxDistance, hit);
        case ShapeKind::Capsule: return RayCapsule(*this, ray, maxDistance, hit);
        case ShapeKind::Box: return RayBox(*this, ray, maxDistance, hit);
        case ShapeKind::Quad: return RayQuad(*this, ray, maxDistance, hitBackfaces, hit);
    }
    return false;
}

bool ColliderShape::SphereCast(const Ray& ray, float castRadius, float maxDistance, ShapeHit& hit) const {
    // A cast without a positive radius, NaN included, is a plain ray.
    if (!(castRadius > 0.0f)) return Raycast(ray, maxDistance, true, hit);
    // A sphere that already touches the shape at the start reports no hit.
    if (Distance(ray.origin) <= castRadius) return false;
    // Conservative advancement: the gap to a convex shape never shrinks faster than the sphere moves.
    float t = 0.0f;
    for (int i = 0; i < 128; ++i) {
        Vector3 p = ray.GetPoint(t);
        float gap = Distance(p) - castRadius;
        // The steps close in on the surface without always reaching it, so a gap this small counts
        // as contact.
        if (gap <= 1e-4f) {
            Vector3 contact = ClosestPoint(p);
            Vector3 n = (p - contact).normalized();
            hit.distance = t;
            hit.point = contact;
            // When the sphere's centre lies on the shape there is no direction away from it, and
            // the normal faces back along the ray.
            hit.normal = n == Vector3::zero ? -ray.direction : n;
            hit.textureCoord = Vector2();
            return t <= maxDistance;
        }
        // Moving by the whole gap cannot jump past the shape, given a direction of unit length.
        // Radius 0.5 cast at a sphere of radius 1 whose centre is 10 ahead has a gap of 8.5, and
        // touches after that one step.
        t += gap;
        if (t > maxDistance) return false;
    }
    // A cast still short of contact after 128 steps, such as one grazing the surface, counts as a
    // miss.
    return false;
}

bool ColliderShape::Overlap(const ColliderShape& a, const ColliderShape& b) {
    // The sphere case of Distance, worked out: the commonest pair, and the same sums.
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) return SpheresOverlap(a, b);
    // A sphere overlaps when its centre is within its radius of the other shape. The touch margin
    // lets shapes that just meet count.
    if (a.kind == ShapeKind::Sphere) return b.Distance(a.center) <= a.radius + kTouch;
    if (b.kind == ShapeKind::Sphere) return a.Distance(b.center) <= b.radius + kTouch;
    if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Capsule) {
        float reach = a.radius + b.radius + kTouch;
        // Two capsules overlap when their centre lines come within the sum of the radii. Squares
        // are compared, which saves a root.
        return SegmentSegmentSqr(a.segmentA, a.segmentB, b.segmentA, b.segmentB) <= reach * reach;
    }
    // Spheres and capsule pairs have been dealt with above, so the other shape here is a box or a
    // quad.
    if (a.kind == ShapeKind::Capsule) return CapsuleBoxOverlap(a, b);
    if (b.kind == ShapeKind::Capsule) return CapsuleBoxOverlap(b, a);
    if (IsBoxLike(a.kind) && IsBoxLike(b.kind)) return BoxesOverlap(a, b);
    return false;
}

}  // namespace engine
