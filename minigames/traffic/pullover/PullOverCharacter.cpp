/*
 * Poses the driver by moving the IK targets and elbow hints to fixed local places and cross-fading
 * the body and face clips. CharInCar puts everything back to the seated start, using the poses
 * stored in the holders. The head moves by tweens: CharLookCamera works out the angles towards a
 * point, and TurnHeadToPolice and HeadToNormal use them later, so it has to run before them.
 * SearchDriver and ArrestedChar set their poses at once, with separate positions for the muscle
 * man.
 */
#include "minigames/traffic/pullover/PullOverCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"

namespace {
using engine::Vector3;
using engine::Tweens::LocalMove;
using engine::Tweens::LocalRotate;

void Place(engine::Transform* t, Vector3 position, Vector3 euler) {
    if (!t) return;
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
}

// Depth first, starting with the given transform itself; the first match wins and null means there
// is none.
engine::Transform* Find(engine::Transform& t, const std::string& name) {
    if (t.gameObject().name == name) return &t;
    for (size_t i = 0; i < t.childCount(); ++i)
        if (engine::Transform* found = Find(*t.GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

// References set in the editor are kept; only empty ones are filled. A hint is taken from child 1
// of the hand target's parent, so the order of those children matters.
void PullOverCharacter::Awake() {
    // The elbow hints sit next to the hand targets; the head rig above the head target.
    auto hintNear = [](engine::Transform* target) -> engine::Transform* {
        engine::Transform* parent = target ? target->parent() : nullptr;
        return parent && parent->childCount() > 1 ? parent->GetChild(1) : nullptr;
    };
    if (!hintTransformRight) hintTransformRight = engine::Ref<engine::Transform>(hintNear(RightHand()));
    if (!hintTransformLeft) hintTransformLeft = engine::Ref<engine::Transform>(hintNear(LeftHand()));
    if (!headRig && Head()) headRig = engine::Ref<engine::TwoBoneIKConstraint>(Head()->gameObject().GetComponentInParent<engine::TwoBoneIKConstraint>());
}

void PullOverCharacter::PlayFaceAnimation(const std::string& animationName) {
    // The face clip is skipped while the character is hidden, so show it before asking for an
    // expression.
    if (!gameObject().activeInHierarchy() || !faceAnimator) return;
    faceAnimator->CrossFade(animationName, 0.1f);
}

void PullOverCharacter::PlayBodyAnimation(const std::string& animationName) {
    if (bodyAnimator) bodyAnimator->CrossFade(animationName, 0.1f);
}

// Also brings the head rig's weight back to 1 after an arrest, through ResetHeadAndHands.
void PullOverCharacter::CharInCar() {
    transform().SetLocalEulerAngles({0, 180, 0});
    ResetHeadAndHands();
    ResetAnimations();
    ResetWeapon();
    Place(hintTransformRight.Get(), {0.164f, -0.454f, 0.057f}, {0, 0, 0});
    Place(hintTransformLeft.Get(), {0.805f, -0.306f, 0.053f}, {0, 0, 0});
}

// The argument is a world position to look at, not a rotation. Only the angles are stored here;
// nothing moves until TurnHeadToPolice.
void PullOverCharacter::CharLookCamera(Vector3 targetRotation) {
    engine::Transform* head = Head();
    const Vector3 from = head ? head->position() : transform().position();
    tmpRotationToCamLookAt = engine::Quaternion::LookRotation(targetRotation - from).eulerAngles();
}

void PullOverCharacter::TurnHeadToPolice() {
    if (engine::Transform* head = Head())
        engine::Tweens::Rotate(*head, tmpRotationToCamLookAt, 0.4f).SetEase(engine::Ease::InOutSine);
}

// The callback runs when the head arrives, 1.4 seconds on (1 second of delay and 0.4 of movement).
// Without a head target it runs at once, so the caller's sequence does not stall.
void PullOverCharacter::HeadToAlcoholMeter(std::function<void()> dizzyFunction) {
    engine::Transform* head = Head();
    if (!head) {
        if (dizzyFunction) dizzyFunction();
        return;
    }
    LocalRotate(*head, {-9.609f, 97.723f, 0}, 0.4f).SetDelay(1.0f).SetEase(engine::Ease::InOutSine);
    const Vector3 to = isMuscleMan ? Vector3{0.417f, 0.396f, 0.114f} : Vector3{0.626f, -0.108f, 0.063f};
    LocalMove(*head, to, 0.4f).SetDelay(1.0f).OnComplete([dizzyFunction] {
        if (dizzyFunction) dizzyFunction();
    });
}

// The turn starts at once and takes 0.4 seconds, while the move waits 1 second and ends at 1.8, so
// the two do not overlap.
void PullOverCharacter::HeadToNormal() {
    LookingForward();
    TurnHeadToPolice();
}

void PullOverCharacter::LookingForward() {
    if (engine::Transform* head = Head())
        LocalMove(*head, headIKHolder.position, 0.8f).SetDelay(1.0f).SetEase(engine::Ease::InOutSine);
}

void PullOverCharacter::SearchDriver() {
    PlayBodyAnimation("IdleStand");
    PlayFaceAnimation("Idle");
    // The muscle man's targets sit higher, with the head at 1.198 against 0.415. His elbow hints
    // are left where they were.
    if (isMuscleMan) {
        Place(RightHand(), {-0.637f, 0.952f, -0.15f}, {0, 0, 90});
        Place(LeftHand(), {1.394f, 1.0f, -0.19f}, {0, 0, -90});
        Place(Head(), {0.385f, 1.198f, -0.022f}, {0, 180, 0});
    } else {
        Place(RightHand(), {-0.254f, 0.223f, -0.15f}, {0, 0, 90});
        Place(LeftHand(), {1.007f, 0.296f, -0.19f}, {0, 0, -90});
        Place(Head(), {0.385f, 0.415f, -0.022f}, {0, 180, 0});
        Place(hintTransformRight.Get(), {0, 0.11f, 0.06f}, {0, 0, 0});
        Place(hintTransformLeft.Get(), {0.85f, 0.16f, 0.05f}, {0, 0, 0});
    }
}

void PullOverCharacter::ArrestedChar(const std::vector<engine::Ref<engine::Transform>>& handcuffs) {
    // With no weight the IK lets go of the head, which then follows the body clip.
    if (headRig) headRig->SetWeight(0.0f);
    PlayBodyAnimation("IdleStand");
    SetArrestIK();
    // Entry 0 is the left cuff and entry 1 the right; unless both are there, the arrest goes on
    // without cuffs.
    if (handcuffs.size() >= 2 && handcuffs[0] && handcuffs[1]) SetHandCuffs(handcuffs[0].Get(), handcuffs[1].Get());
    if (isWanted)
        if (GameManager* game = GameManager::instance()) game->SetWantedPersonCaptured(wantedPersonID);
}

// Brings the hands together in front of the body, about 0.14 apart sideways in either build.
void PullOverCharacter::SetArrestIK() {
    Place(LeftHand(), isMuscleMan ? Vector3{0.417f, 0.347f, 0.257f} : Vector3{0.417f, -0.061f, 0.127f}, {0, 90, 180});
    Place(RightHand(), isMuscleMan ? Vector3{0.274f, 0.336f, 0.242f} : Vector3{0.274f, -0.054f, 0.144f}, {0, -90, 180});
}

// Each cuff becomes a child of its hand target, so it follows later moves of that hand.
void PullOverCharacter::SetHandCuffs(engine::Transform* leftHandCuff, engine::Transform* rightHandCuff) {
    Place(hintTransformRight.Get(), {-0.19f, 0.11f, -0.07f}, {0, 0, 0});
    if (leftHandCuff && LeftHand()) {
        leftHandCuff->SetParent(LeftHand(), false);
        Place(leftHandCuff, {-0.17f, 0.01f, -0.03f}, {0, 90, 0});
        leftHandCuff->SetLocalScale(Vector3::one * 8.85f);
    }
    if (rightHandCuff && RightHand()) {
        rightHandCuff->SetParent(RightHand(), false);
        Place(rightHandCuff, {0.121f, -0.055f, 0.27f}, {0, -90, 0});
        rightHandCuff->SetLocalScale(Vector3::one * 8.85f);
    }
}

// Eases only the head back to its stored pose; the hand targets stay where they are.
void PullOverCharacter::LetGo() {
    if (engine::Transform* head = Head()) {
        LocalMove(*head, headIKHolder.position, 0.6f);
        LocalRotate(*head, headIKHolder.rotation, 0.6f);
    }
    PlayFaceAnimation("Idle");
    PlayBodyAnimation("Sitting");
}

void PullOverCharacter::ResetHeadAndHands() {
    if (Head()) headIKHolder.ApplyLocal(*Head());
    if (LeftHand()) leftHandIKHolder.ApplyLocal(*LeftHand());
    if (RightHand()) rightHandIKHolder.ApplyLocal(*RightHand());
    if (headRig) headRig->SetWeight(1.0f);
}

void PullOverCharacter::ResetAnimations() {
    PlayFaceAnimation(FaceStateName(_faceAnimState));
    PlayBodyAnimation("Sitting");
    // The face animator gets the drunkness as a float parameter, whose name must stay spelled as
    // it is in the controller's use here.
    if (faceAnimator) faceAnimator->SetFloat("Drunkess", drunkness);
}

void PullOverCharacter::ResetWeapon() {
    if (!weapon) return;
    weapon->SetActive(false);
    weaponTransforms.ApplyLocal(weapon->transform());
}

void PullOverCharacter::OpenWeapon() {
    if (weapon) weapon->SetActive(true);
}

void PullOverCharacter::CloseWeapon() {
    if (weapon) weapon->SetActive(false);
}

// The search includes the character's own transform, so its own name returns the character itself.
engine::Transform* PullOverCharacter::FindChildren(const std::string& searchName) { return Find(transform(), searchName); }
