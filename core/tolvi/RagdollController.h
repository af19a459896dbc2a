#pragma once
// Switches a rigged character between animation (IK weights 1, bodies kinematic, no gravity) and
// ragdoll physics (IK weights 0, bodies dynamic with gravity, thrown by an explosion). The bodies,
// transforms and IK constraints of the character's object and its active descendants are gathered on
// the first use of any operation and kept from then on.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
class TwoBoneIKConstraint;
}  // namespace engine

namespace TolviHelper {

class RagdollController : public engine::Behaviour {
public:
    // One transform's local pose.
    struct TransformData {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        void SetTransforms(const engine::Transform& data);
    };

    bool startRagdoll = false;  // the mode a reset returns to
    std::vector<engine::Ref<engine::TwoBoneIKConstraint>> rigs;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    std::vector<engine::Ref<engine::Transform>> transforms;  // the character's own first
    std::vector<TransformData> transformDatas;               // recorded at each reset

    // Records the current local pose, switches to startRagdoll (the one-argument form) and, when the
    // object is switched on by its own flag, writes the recorded pose back.
    void ResetRagdoll();
    // Force 1000; does nothing while the object is switched off by its own flag.
    void ChangeRagdoll(bool value);
    // Acts whether the object is active or not.
    void ChangeRagdoll(bool value, float explosionForce);
    // The explosion centred at each body's position plus `direction`.
    void ChangeRagdoll(bool value, float explosionForce, engine::Vector3 direction);
    // Pushes every body with an explosion of 500 at (0, 1, 0), radius 2.
    void ForceRigidBodies();

private:
    void Gather();
    void Switch(bool value, float explosionForce, bool hasDirection, engine::Vector3 direction);

    bool gathered_ = false;
};

}  // namespace TolviHelper
