#pragma once

namespace engine {

class Collider;

// Implemented by components that hear trigger contacts of their object's colliders (or of the
// colliders of their object's rigid body). Disabled components hear them too.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace engine
