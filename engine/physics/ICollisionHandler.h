#pragma once

namespace engine {

class Collision;

// Implemented by components that hear solid contacts of their object's colliders (or of the
// colliders of their object's rigid body). Disabled components hear them too.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
};

}  // namespace engine
