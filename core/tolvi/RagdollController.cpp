/*
 * Switches a character between animation and physics. Operations that touch the bodies call Gather
 * first, which fills the body, transform and constraint lists. The ChangeRagdoll overloads differ
 * in the force and direction they supply and end in Switch, which sets the constraints, gravity
 * and the kinematic flag and then applies an explosion to each body.
 */
#include "core/tolvi/RagdollController.h"

#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace TolviHelper {

namespace {
constexpr float kExplosionRadius = 2.0f;
}  // namespace

void RagdollController::TransformData::SetTransforms(const engine::Transform& data) {
    position = data.localPosition();
    rotation = data.localRotation();
    scale = data.localScale();
}

void RagdollController::Gather() {
    // Any operation may come first, so each gathers on first use.
    if (gathered_) return;
    // The lists are filled once; children added afterwards are not picked up while the flag is
    // set.
    gathered_ = true;
    rigidbodies.clear();
    transforms.clear();
    rigs.clear();
    for (auto* body : gameObject().GetComponentsInChildren<engine::Rigidbody>()) rigidbodies.emplace_back(body);
    for (auto* t : gameObject().GetComponentsInChildren<engine::Transform>()) transforms.emplace_back(t);
    for (auto* rig : gameObject().GetComponentsInChildren<engine::TwoBoneIKConstraint>()) rigs.emplace_back(rig);
}

void RagdollController::ResetRagdoll() {
    Gather();
    transformDatas.clear();
    for (auto& t : transforms) {
        TransformData data;
        data.SetTransforms(*t);
        transformDatas.push_back(data);
    }
    ChangeRagdoll(startRagdoll);
    if (!gameObject().activeSelf()) return;
    for (size_t i = 0; i < transforms.size() && i < transformDatas.size(); ++i) {
        engine::Transform& t = *transforms[i];
        t.SetLocalPosition(transformDatas[i].position);
        t.SetLocalRotation(transformDatas[i].rotation);
        t.SetLocalScale(transformDatas[i].scale);
    }
}

void RagdollController::ChangeRagdoll(bool value) {
    // Only this overload checks for an inactive object; the two that take a force switch in either
    // case.
    if (!gameObject().activeSelf()) return;
    Switch(value, 1000.0f, false, engine::Vector3::zero);
}

void RagdollController::ChangeRagdoll(bool value, float explosionForce) { Switch(value, explosionForce, false, engine::Vector3::zero); }

void RagdollController::ChangeRagdoll(bool value, float explosionForce, engine::Vector3 direction) {
    Switch(value, explosionForce, true, direction);
}

void RagdollController::Switch(bool value, float explosionForce, bool hasDirection, engine::Vector3 direction) {
    Gather();
    // At weight 0 the limb constraints stop pulling, which leaves the limbs to physics; 1 gives
    // them back.
    for (auto& rig : rigs) rig->SetWeight(value ? 0.0f : 1.0f);
    // The explosion centre is an offset from each body, so the push goes the opposite way: this
    // default throws up and forward. It lies about 1.41 from the body, within the radius of 2.
    const engine::Vector3 behindAndBelow = engine::Vector3::down + engine::Vector3::back;
    for (auto& ref : rigidbodies) {
        engine::Rigidbody& body = *ref;
        body.SetUseGravity(value);
        body.SetIsKinematic(!value);
        // Old motion is cleared so that the throw starts from rest.
        body.SetAngularVelocity(engine::Vector3::zero);
        body.SetVelocity(engine::Vector3::zero);
        // Added in every case: a kinematic body ignores it, so only a switch to ragdoll throws.
        const engine::Vector3 centre = body.position() + (hasDirection ? direction : behindAndBelow);
        body.AddExplosionForce(explosionForce, centre, kExplosionRadius);
    }
}

// Leaves gravity and the kinematic flag alone, so it moves only bodies that are already
// non-kinematic.
void RagdollController::ForceRigidBodies() {
    Gather();
    for (auto& body : rigidbodies) body->AddExplosionForce(500.0f, engine::Vector3(0.0f, 1.0f, 0.0f), kExplosionRadius);
}

}  // namespace TolviHelper
