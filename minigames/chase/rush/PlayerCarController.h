#pragma once
// The police car of the car rush: drag sideways to steer, hold to accelerate along a ramp; inside
// the chase zone its speed is pinned to the fleeing car's; after the catch it brakes to a stop.
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace RushLevel2 {

class RushGameManager;

struct TransformResets {
    engine::Vector3 pos;
    engine::Vector3 rot;  // Euler degrees
};

class PlayerCarController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr float kBrake = 33.0f;          // units per second squared after the catch
    static constexpr float kCheerEvery = 300.0f;    // units of road between radio cheers
    static constexpr float kTiltRoll = 60.0f;
    static constexpr float kTiltPitch = -5.0f;
    static constexpr float kTiltFraction = 0.2f;
    static constexpr float kUntiltSeconds = 0.1f;

    float interpolationDivider = 100.0f;
    float interpolationSpeed = 10.0f;
    float returnNormalTime = 5.0f;
    float rotationInterpolationAmount = 10.0f;
    float turnForwardAmount = 1.5f;
    float xMax = 3.0f;
    float xMin = -3.0f;
    float accelerationSpeed = 0.5f;
    std::vector<TransformResets> resetTrans;  // root, its first child, that child's first child
    std::vector<engine::Ref<engine::Transform>> camFollowTargets;
    std::vector<engine::Ref<engine::GameObject>> cars;
    engine::Ref<engine::VirtualCamera> cam;
    engine::Ref<RushGameManager> gameManager;
    engine::Ref<engine::Transform> objectToDrag;
    engine::Ref<engine::Animator> carAnimator;

    float accelerationTimer = 0.0f;
    float moveSpeed = 0.0f;
    bool isInputDown = false;
    bool chaseEnded = false;
    bool isChasing = false;
    bool wheelAnimate = false;
    bool isUnTilt = true;
    engine::Vector3 objectNextPos;
    engine::Vector3 inputStartPos;
    engine::Vector3 objectStartPos;
    bool camRecorded = false;
    engine::Vector3 camStartPos;
    engine::Quaternion camStartRot;
    engine::Ref<engine::Transform> selectedCarTransform;
    float lastX = 0.0f;

    void Update() override;
    void FixedUpdate() override;
    void Reseting() override;

    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnMouseInputUp();
    void Acceleration(float targetSpeed);
    void ForceSetSpeed();
    void RadioFeedback();
    void FixedUpdateObjectTransform();
    void SetObjectRotation();
    void TiltCar();
    void UnTiltCar();
    void ChaseEnded();
    void SetIsChasing(bool value) { isChasing = value; }
    void SetCameraHeight(float, float) {}

private:
    bool CanDrive() const;
    float MaxSpeed() const;
};

}  // namespace RushLevel2
