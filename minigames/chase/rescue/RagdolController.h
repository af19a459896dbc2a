#pragma once
// Switches a rigged model between its animation and a ragdoll of loose bodies. The hit zones are
// left as they are; only the model's other colliders follow the switch.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Rescue {

class RagdolController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> modelTransform;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Collider>> ragdolColliders;
    std::vector<engine::Ref<engine::Rigidbody>> ragdolRb;

    void Start() override { DeactivateRagdol(); }
    // Gathers the model's colliders (not the hit zones) and bodies, active objects only.
    void SetRagdolVariables();
    void ActivateRagdol();
    void DeactivateRagdol();
};

}  // namespace Rescue
