#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }

    ColliderShape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
