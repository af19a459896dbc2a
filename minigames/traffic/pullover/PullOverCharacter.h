/*
 * Holds the settings read by the car and the interview together with the references the poses work
 * on. The flags are plain data that this class does not change itself. The holders keep the
 * resting pose, which the reset methods apply and the head tweens return to. Any IK target may be
 * unset, as the poses check for null before using one.
 */
#pragma once
// A pull-over driver's model: the flags that decide the interview (drunk or drugged, carrying
// something, a runner's muscle, wanted) and the poses the interview puts it in through its three IK
// targets (head, left hand, right hand).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/PositionRotationHolder.h"
#include "minigames/traffic/pullover/PullOverFaceAnimStates.h"
#include "progression/WantedPersonEnum.h"

namespace engine {
class Animator;
class TwoBoneIKConstraint;
class Transform;
}  // namespace engine

class PullOverCharacter : public engine::Behaviour {
public:
    // The car's window smoke compares this with exactly 2, so values between the whole steps would
    // not count.
    float drunkness = 0.0f;
    bool IsWeedUser = false;
    // Elbow hints; Awake looks them up when they are unset.
    engine::Ref<engine::Transform> hintTransformRight;
    engine::Ref<engine::Transform> hintTransformLeft;
    // Its weight is 0 after an arrest and 1 again after ResetHeadAndHands.
    engine::Ref<engine::TwoBoneIKConstraint> headRig;
    // World Euler angles written by CharLookCamera and read by TurnHeadToPolice.
    engine::Vector3 tmpRotationToCamLookAt;
    engine::Ref<engine::Transform> mouthPosition;
    PullOverFaceAnimStates _faceAnimState = PullOverFaceAnimStates::Idle;
    // Local pose of the head at rest, and also the goal of LookingForward and LetGo.
    PositionRotationHolder headIKHolder;
    PositionRotationHolder leftHandIKHolder;
    PositionRotationHolder rightHandIKHolder;
    // Head, left hand, right hand.
    std::array<engine::Ref<engine::Transform>, 3> IkTransforms;
    bool shouldSearched = false;
    engine::Ref<engine::GameObject> weapon;
    PositionRotationHolder weaponTransforms;
    bool isWanted = false;
    // Read only when isWanted is set.
    WantedPersonEnum wantedPersonID{};
    engine::Ref<engine::Animator> bodyAnimator;
    engine::Ref<engine::Animator> faceAnimator;
    // Picks the second set of target positions for the test, the search and the arrest.
    bool isMuscleMan = false;

    bool GetIsWeedUser() const { return IsWeedUser; }
    float GetDrunkess() const { return drunkness; }
    bool GetShouldSearched() const { return shouldSearched; }
    engine::Transform* GetMouthTransform() const { return mouthPosition.Get(); }

    void Awake() override;

    void PlayFaceAnimation(const std::string& animationName);
    void PlayBodyAnimation(const std::string& animationName);
    void CharInCar();
    void CharLookCamera(engine::Vector3 targetRotation);
    void TurnHeadToPolice();
    void HeadToAlcoholMeter(std::function<void()> dizzyFunction);
    void HeadToNormal();
    void LookingForward();
    void SearchDriver();
    void ArrestedChar(const std::vector<engine::Ref<engine::Transform>>& handcuffs);
    void SetArrestIK();
    void SetHandCuffs(engine::Transform* leftHandCuff, engine::Transform* rightHandCuff);
    void LetGo();
    void ResetHeadAndHands();
    void ResetAnimations();
    void ResetWeapon();
    void OpenWeapon();
    void CloseWeapon();
    engine::Transform* FindChildren(const std::string& searchName);

private:
    // The order of IkTransforms is fixed by these three accessors; swapping entries would send a
    // pose to the wrong limb.
    engine::Transform* Head() const { return IkTransforms[0].Get(); }
    engine::Transform* LeftHand() const { return IkTransforms[1].Get(); }
    engine::Transform* RightHand() const { return IkTransforms[2].Get(); }
};
