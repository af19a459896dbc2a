#pragma once

namespace engine {

class GameObject;

// Implemented by components that hear particle hits: on the particle system's object `other` is the
// object that was hit; on the hit object it is the particle system's object. Once a frame per pair.
class IParticleCollisionHandler {
public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void OnParticleCollision(GameObject& other) {}
};

}  // namespace engine
