#pragma once
// A body the fixed step moves: gravity, velocity, angular velocity (radians per second), drag and
// freeze constraints. Bodies do not push each other apart; contacts are reported, not resolved.
// A kinematic body moves only when its transform is set or through MovePosition / MoveRotation, and
// ignores forces.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace engine {

struct ContactReceivers;

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody final : public Behaviour {
public:
    float mass() const { return mass_; }
    void SetMass(float value) { mass_ = value > 1e-7f ? value : 1e-7f; }
    float drag() const { return drag_; }
    void SetDrag(float value) { drag_ = value < 0.0f ? 0.0f : value; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value) { angularDrag_ = value < 0.0f ? 0.0f : value; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 value) { velocity_ = value; }
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 value) { angularVelocity_ = value; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity_ = value; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value) { constraints_ = value; }

    // The transform's world pose.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    // Applied in the next fixed step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces are gathered and applied in the next fixed step; Force and Acceleration act over one
    // fixed step. A kinematic body drops them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push along explosionPosition -> body (the centre taken `upwardsModifier` lower for the
    // direction), falling off linearly to nothing at `explosionRadius`; a radius of 0 pushes with the
    // full force at any distance.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

    // One fixed step of `dt` seconds under `gravity`. Called by the physics world.
    void Integrate(float dt, Vector3 gravity);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    static constexpr size_t kNotListed = static_cast<size_t>(-1);

    // The contact tracker's memo of the object's handlers.
    ContactReceivers* contactReceivers_ = nullptr;
    uint64_t contactReceiversEpoch_ = 0;

    Vector3 VelocityChange(Vector3 amount, ForceMode mode) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 pendingVelocity_;
    Vector3 pendingAngular_;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    std::weak_ptr<PhysicsWorld> world_;
    size_t worldIndex_ = kNotListed;
};

}  // namespace engine
