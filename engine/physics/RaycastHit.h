#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or a sphere cast met. The pointers are for use within the call that got the hit.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    // Where the ray met a quad, (0, 0) at its bottom-left corner; zero on other shapes.
    Vector2 textureCoord;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
