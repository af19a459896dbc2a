/*
 * Stores a box as centre and half size and works out its corners on demand. Encapsulate goes
 * through the corners and back, so centre and extents change together.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space, as centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Points on a face count as inside.
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes overlap when their ranges meet on all three axes; sharing just a face, edge or corner
    // is enough.
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& o) {
        *this = FromMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
    }
    // The amount is added to the full size, so each face moves by half: Expand(2) pushes every
    // face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
};

}  // namespace engine
