#pragma once
// The officer of the street patrol: walks his road with the dog while the player drags his gaze
// (two aim objects), slows while the lock-on bar fills, stops for an encounter, and after a runner's
// arrest runs the chase path, dodging by the player's swipes, until he jumps at the suspect.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/moreutils/DragMovement.h"
#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/traffic/streetcop/SwiperDir.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Rig;
class Transform;
}  // namespace engine

namespace CopPatrol {

class CharCatherController;
class PoliceMovementRoadController;
class SwipeDetector;

// A level item of the layout, so that the layout starts and resets him with its shared parts.
class CharController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr float kChaseSpeed = 10.0f;
    static constexpr float kArrestSlowdown = 0.75f;
    static constexpr float kWalkAnimFactor = 0.5f * 0.65f;
    static constexpr int32_t kFailsToEscape = 3;

    static CharController* Instance() { return instance_.Get(); }

    // Editor-set.
    engine::Ref<engine::Transform> policeHolder;
    std::vector<engine::Ref<engine::Animator>> policeAnimators;  // by SelectedCharacter
    engine::Ref<engine::Transform> dogHolder;                    // its children: the dogs by SelectedDog
    engine::Ref<engine::Animator> disguesedPolice;
    engine::Ref<engine::Transform> horizontalDragObject, verticalDragObject;
    engine::Vector2 horizontalMinMax{-2.0f, 2.0f}, verticalMinMax{-1.0f, 1.5f};
    float interpolationDivider = 100.0f, interpolationSpeed = 3.0f;
    engine::Ref<PoliceMovementRoadController> policeMover;
    engine::Ref<engine::ParticleSystem> dustEffect;
    float jumpDustTimer = 1.0f;
    float completedCheckAmount = 0.9f;
    engine::Ref<engine::Collider> myRunCollider;
    engine::Ref<SwipeDetector> swipeDetector;
    float tempMoveSpeed = 2.0f, tempMoveMinSpeed = 1.0f, tempMoveMaxSpeed = 2.0f;

    // Run time.
    bool isActive = false;
    std::unique_ptr<MoreUtils::DragMovement> horizontalDragMovement, verticalDragMovement;
    float stableYPos = 0.0f, stableXPos = 0.0f;
    engine::Ref<engine::Animator> currentPoliceAnimator, currentDogAnimator;
    std::vector<engine::Ref<engine::Animator>> dogAnimators;
    engine::Ref<engine::Transform> charHips;
    engine::Ref<engine::Rig> currentCharRig;
    engine::Ref<CharCatherController> currentCharCatherController;
    float lastNpcFill = 1.0f;
    bool onRun = false;
    bool isJumped = false;
    int32_t dodgeFailCounter = 0;
    engine::Coroutine coCurrentRunRoutine;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void SetActive(bool value);
    void SetSpeedStatus(int32_t status);
    void OnCloseTutorial();
    void DisgueseCurrentPolice();
    void GetCharHips();
    void AssignLastNpcPos(float amount) { lastNpcFill = amount; }
    void ReSetHorizontalMinMax(float min, float max);
    // Points the current skin's aim rig at the vertical aim object (invoked from scene data).
    void ReAssignRigValues();

    // The chase.
    void OnArrest();
    void OnLevelContinuePressed();
    void PlayDodgeAnim(SwiperDir dir);
    // The chase's result from its failed dodges: 1, 0.667, 0.333, then 0 from three on.
    static float ChaseScore(int32_t fails);

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CharController> instance_;
    void SetWalkAnimation(float speed);
    void Jump();
    void StopAndDust();
    static engine::Routine ArrestSlowdown(engine::Ref<CharController> self);
};

}  // namespace CopPatrol
