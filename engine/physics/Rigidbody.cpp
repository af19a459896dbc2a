/*
 * Moves a body one fixed step at a time. The force methods only add to pending velocity changes,
 * and MovePosition and MoveRotation only store a target; Integrate folds them in, applies drag,
 * limits and constraints, and writes the transform. It also clears them, so each push or target
 * acts in a single step. The body joins the physics world on enable and leaves it on disable or
 * destruction, through a weak pointer because the world may be gone first.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {

// Pushes gathered before the switch are dropped, so they cannot act once the body is dynamic
// again; velocity_ is left as it is.
void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    if (value) {
        pendingVelocity_ = Vector3::zero;
        pendingAngular_ = Vector3::zero;
    }
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(Vector3 value) { transform().SetPosition(value); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(Quaternion value) { transform().SetRotation(value); }

void Rigidbody::MovePosition(Vector3 position) {
    hasMovePosition_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    hasMoveRotation_ = true;
    moveRotation_ = rotation;
}

// A Force of 10 on mass 2 with a 0.02 s step adds 10 * (0.02 / 2) = 0.1; an Impulse of 10 adds 5
// whatever the step.
Vector3 Rigidbody::VelocityChange(Vector3 amount, ForceMode mode) const {
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force: return amount * (dt / mass_);
        case ForceMode::Acceleration: return amount * dt;
        case ForceMode::Impulse: return amount / mass_;
        case ForceMode::VelocityChange: return amount;
    }
    return Vector3::zero;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    pendingVelocity_ += VelocityChange(force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    // A unit inertia: rotation here is for show, not for mechanics.
    pendingAngular_ += VelocityChange(torque, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (isKinematic_) return;
    const Vector3 body = position();
    const float distance = Vector3::Distance(body, explosionPosition);
    float falloff = 1.0f;
    if (explosionRadius > 0.0f) {
        if (distance >= explosionRadius) return;
        // At distance 2 of radius 8, 1 - 2 / 8 = 0.75 of the force is left.
        falloff = 1.0f - distance / explosionRadius;
    }
    Vector3 direction = (body - (explosionPosition + Vector3::down * upwardsModifier)).normalized();
    // Without a direction, as when the body sits on the centre, the push goes straight up.
    if (direction == Vector3::zero) direction = Vector3::up;
    pendingVelocity_ += VelocityChange(direction * (explosionForce * falloff), mode);
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    Transform& t = transform();
    if (isKinematic_) {
        if (hasMovePosition_) t.SetPosition(movePosition_);
        if (hasMoveRotation_) t.SetRotation(moveRotation_);
        hasMovePosition_ = hasMoveRotation_ = false;
        return;
    }
    if (useGravity_) velocity_ += gravity * dt;
    velocity_ += pendingVelocity_;
    angularVelocity_ += pendingAngular_;
    pendingVelocity_ = pendingAngular_ = Vector3::zero;
    // The floor of zero matters for strong drag: 60 over 0.02 s gives 1 - 1.2 = -0.2, which would
    // reverse the motion.
    velocity_ *= std::fmax(0.0f, 1.0f - drag_ * dt);
    angularVelocity_ *= std::fmax(0.0f, 1.0f - angularDrag_ * dt);
    angularVelocity_ = Vector3::ClampMagnitude(angularVelocity_, maxAngularVelocity_);
    // Constraints come after forces and drag, so a frozen axis also loses what this step added.
    if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionX)) velocity_.x = 0.0f;
    if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionY)) velocity_.y = 0.0f;
    if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionZ)) velocity_.z = 0.0f;
    if (HasConstraint(constraints_, RigidbodyConstraints::FreezeRotationX)) angularVelocity_.x = 0.0f;
    if (HasConstraint(constraints_, RigidbodyConstraints::FreezeRotationY)) angularVelocity_.y = 0.0f;
    if (HasConstraint(constraints_, RigidbodyConstraints::FreezeRotationZ)) angularVelocity_.z = 0.0f;

    // A stored target replaces the starting pose, and the velocity still moves the body on from
    // there.
    Vector3 position = hasMovePosition_ ? movePosition_ : t.position();
    Quaternion rotation = hasMoveRotation_ ? moveRotation_ : t.rotation();
    hasMovePosition_ = hasMoveRotation_ = false;
    position += velocity_ * dt;
    const float speed = angularVelocity_.magnitude();
    if (speed > 1e-7f) rotation = Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity_ / speed) * rotation;
    t.SetPositionAndRotation(position, rotation);
}

void Rigidbody::OnEnable() { PhysicsWorld::Obtain().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (auto world = world_.lock()) world->RemoveBody(*this);
}

Rigidbody::~Rigidbody() {
    if (auto world = world_.lock()) world->RemoveBody(*this);
}

}  // namespace engine
