#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value) { size_ = value; }

    ColliderShape WorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
