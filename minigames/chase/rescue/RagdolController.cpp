/*
 * Collects a model's colliders and bodies, then flips them together with the animator, so either
 * physics or animation drives the bones. Until SetRagdolVariables has filled the lists, the two
 * switches affect the animator alone.
 */
#include "minigames/chase/rescue/RagdolController.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/chase/rescue/HumanoidCollider.h"

namespace Rescue {

void RagdolController::SetRagdolVariables() {
    // Cleared first so a repeated call adds no duplicates; without a model both lists stay empty.
    ragdolColliders.clear();
    ragdolRb.clear();
    engine::Transform* model = modelTransform.Get();
    if (!model) return;
    for (engine::Collider* c : model->GetComponentsInChildren<engine::Collider>(false))
        if (!c->GetComponent<HumanoidCollider>()) ragdolColliders.emplace_back(c);
    // Bodies are not filtered as colliders are: one on a hit zone is switched as well.
    for (engine::Rigidbody* body : model->GetComponentsInChildren<engine::Rigidbody>(false)) ragdolRb.emplace_back(body);
}

void RagdolController::ActivateRagdol() {
    for (const auto& c : ragdolColliders)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(true);
    for (const auto& b : ragdolRb)
        if (engine::Rigidbody* body = b.Get()) body->SetIsKinematic(false);
    // A running animator would keep writing poses over the simulated bones.
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

void RagdolController::DeactivateRagdol() {
    for (const auto& c : ragdolColliders)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(false);
    // Kinematic bodies ignore forces and gravity, leaving the bones to the animator.
    for (const auto& b : ragdolRb)
        if (engine::Rigidbody* body = b.Get()) body->SetIsKinematic(true);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}

}  // namespace Rescue
