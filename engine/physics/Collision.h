#pragma once
// What a solid contact reports to each side: the other collider and body, and where they touch.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Errors.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Valid for the call that receives it. Contacts are estimated from the two shapes' closest points
// (one point per contact); an exit carries none.
class Collision {
public:
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or null
    Vector3 relativeVelocity;        // this body's velocity minus the other's
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        if (index < 0 || index >= contactCount()) throw IndexOutOfRange("Index was outside the bounds of the array.");
        return contacts[static_cast<size_t>(index)];
    }
};

}  // namespace engine
