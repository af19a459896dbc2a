#pragma once
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

// A flat rectangle in the local xy plane facing local -z, texture-mapped from (0, 0) at its
// bottom-left corner to (1, 1) at its top-right. Rays hit its front only unless
// Physics::queriesHitBackfaces is on; contacts see it from both sides.
class QuadCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value) { size_ = value; }

    ColliderShape WorldShape() const override;

private:
    Vector3 center_;
    Vector2 size_ = Vector2::one;
};

}  // namespace engine
