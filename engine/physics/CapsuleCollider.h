#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (0 x, 1 y, 2 z); `height` includes both end caps.
class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }
    float height() const { return height_; }
    void SetHeight(float value) { height_ = value; }
    int direction() const { return direction_; }
    void SetDirection(int axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; }

    ColliderShape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
