#pragma once
// The officer of the field-invader catch: the joystick's direction, scaled and limited, becomes a
// velocity in the steering transform's axes every physics step; the officer turns to where he runs.
// Touching the runner (tag "Enemy") catches him: the runner falls, the officer leaps beside him.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class Joystick;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace CrFieldRunner {

class CrLevelManager;

class CrPlayerController : public engine::Behaviour, public engine::ITriggerHandler {
public:
    // Below this the two facings count as running towards each other.
    static constexpr float kHeadOnDot = -0.3f;
    static constexpr float kJumpDelay = 0.4f;
    static constexpr float kJumpDuration = 0.55f;
    static constexpr float kPuffDelay = 0.75f;

    engine::Ref<CrLevelManager> lvManager;
    std::vector<engine::Ref<engine::Animator>> playerAnimators;
    engine::Ref<engine::Joystick> dynamicJoystick;
    float maxYSpeed = 1.0f;
    float maxXSpeed = 1.0f;
    engine::Vector3 startPos;
    engine::Ref<engine::ParticleSystem> smokePuff;
    float speedMultX = 1.0f;
    float speedMultY = 1.0f;
    float rotationMul = 1.0f;
    float rotationLerpAmount = 1.0f;
    engine::Ref<engine::Transform> camera;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 artificialVelocity;
    bool isActive = false;

    void ResetPlayer();
    void SetActiveness(bool active);
    void SetVelocity();
    void SetVelocityLimits();
    void RotatePlayer();
    void JumpToPlayer(engine::Vector3 pos);

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Where the last catch sends the officer, for the console.
    bool HasLanding() const { return hasLanding_; }
    engine::Vector3 Landing() const { return landing_; }

private:
    bool hasLanding_ = false;
    engine::Vector3 landing_;
};

}  // namespace CrFieldRunner
