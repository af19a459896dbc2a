/*
 * Drives one passenger's body animator, face animator and rig, all of which SetAtt looks up in the
 * object's hierarchy. The drunkNess value is fed to both animators when the passenger is enabled;
 * SetFaceNormal suspends that look for the breath test and DizzMeterOut brings it back. A missing
 * animator or rig is skipped, so the calls work on a partly set up character.
 */
#include "minigames/checkpoint/airport/AirPortCharacter.h"

#include <functional>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"

namespace AirPort {

namespace {
constexpr const char* kBodyFloat = "Drunkness";
// The face controller's parameter is spelled so.
constexpr const char* kFaceFloat = "Drunkess";
}  // namespace

void AirPortCharacter::OnEnable() {
    // Drawn before PlayAnim below, which hands it to Play as the start offset; passengers with
    // different draws do not idle in step.
    randomAnimStarter = engine::Random::Range(0.0f, 0.4f);
    SetFloats(static_cast<float>(drunkNess));
    PlayAnim("Idle");
    SetRigWeight(0.0f);
}

engine::Vector3 AirPortCharacter::GetMouthPosition() const {
    return mouthPosition ? mouthPosition->position() : transform().position();
}

std::string AirPortCharacter::GetTalkingString() const { return Localizator::Localize(talkID, ""); }

// The face animator is taken from the parent of the child named "Tongue"; if there is no such
// child, headAnimator keeps its earlier value and GetMouthPosition falls back to the character's
// own position.
void AirPortCharacter::SetAtt() {
    mouthPosition = engine::Ref<engine::Transform>(FindChildren("Tongue", false));
    if (mouthPosition && mouthPosition->parent())
        headAnimator = engine::Ref<engine::Animator>(mouthPosition->parent()->gameObject().GetComponent<engine::Animator>());
    animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    charRig = engine::Ref<engine::Rig>(gameObject().GetComponentInChildren<engine::Rig>(true));
}

// Depth-first search that leaves out the character itself and returns null without a match. A
// match nested in the first child wins over one that is a later sibling. The bool is ignored.
engine::Transform* AirPortCharacter::FindChildren(const std::string& searchName, bool) {
    std::function<engine::Transform*(engine::Transform&)> walk = [&](engine::Transform& at) -> engine::Transform* {
        for (size_t i = 0; i < at.childCount(); ++i) {
            engine::Transform* child = at.GetChild(i);
            if (!child) continue;
            if (child->gameObject().name == searchName) return child;
            if (engine::Transform* found = walk(*child)) return found;
        }
        return nullptr;
    };
    return walk(transform());
}

void AirPortCharacter::ResetRigs() { SetRigWeight(0.0f); }

void AirPortCharacter::DizzMeterOut() {
    SetFloats(static_cast<float>(drunkNess));
    SetRigWeight(0.0f);
}

void AirPortCharacter::PlayAnim(const std::string& state) {
    if (animator) animator->Play(state, 0, randomAnimStarter);
}

void AirPortCharacter::PlayFaceAnimation(const std::string& state) {
    SetRigWeight(0.0f);
    if (headAnimator) headAnimator->Play(state);
}

// Zeroes only the animator parameters; drunkNess stays, so IsDrunk still gives the true result
// during the test.
void AirPortCharacter::SetFaceNormal() {
    SetRigWeight(1.0f);
    SetFloats(0.0f);
}

void AirPortCharacter::PlayBlowFace() {
    if (headAnimator) headAnimator->Play("Exale");
}

void AirPortCharacter::MoveToPosition(engine::Vector3 point) {
    PlayAnim("Move");
    engine::Ref<AirPortCharacter> self(this);
    // The tween can outlive the character, hence the Ref tested before Idle.
    engine::Tweens::Move(transform(), point, 0.4f).OnComplete([self] {
        if (self) self->Idle();
    });
}

void AirPortCharacter::Idle() { PlayAnim("Idle"); }

void AirPortCharacter::SetFloats(float value) {
    if (animator) animator->SetFloat(kBodyFloat, value);
    if (headAnimator) headAnimator->SetFloat(kFaceFloat, value);
}

void AirPortCharacter::SetRigWeight(float weight) {
    if (charRig) charRig->SetWeight(weight);
}

}  // namespace AirPort
