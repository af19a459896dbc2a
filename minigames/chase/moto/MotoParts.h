#pragma once
// The motorcycle chase's smaller parts: the catch zone and its meter, the crash of either bike, the
// finish and the progress bar, the traffic and its resetter, and the fleeing bike's lean triggers.
#include <string>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Image;
class Rigidbody;
class TextMeshPro;
class Transform;
class UIText;
}  // namespace engine
namespace TolviHelper {
class RagdollController;
}

namespace MotoLevel {

class MotoLevelManager;
class MotoPathFollower;
class PlayerMotoController;

// The zone in front of the player's bike: while the fleeing bike is in it the meter fills; full, the
// next step with the bike still in it wins.
class MotoChaser : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    static constexpr const char* kFleeingTag = "EnemyCar";

    float catchValue = 10.0f;
    float catchSpeed = 4.0f;
    engine::Ref<MotoLevelManager> manager;
    engine::Ref<PlayerMotoController> controller;
    engine::Ref<engine::GameObject> catchUI;
    engine::Ref<engine::GameObject> suspectUI;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::UIText> fillValue;
    float catchTimer = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Reseting() override;
    // "37/100" at 37 percent.
    static std::string MeterText(float value, float maximum);
    static bool Counts(const engine::Collider& other);
};

// Either bike's crash: the player's on a traffic contact (the chase is lost), the fleeing bike's
// when the officer kicks it.
class MotoCrash : public engine::Behaviour, public TolviHelper::IResetable, public engine::ICollisionHandler {
public:
    static constexpr float kContactForce = 1000.0f;

    float motorForce = 300.0f;
    bool isPolice = false;
    engine::Ref<MotoLevelManager> manager;
    std::vector<engine::Ref<TolviHelper::RagdollController>> ragdoll;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::Transform>> models;
    engine::Ref<engine::Rigidbody> motor;
    engine::Ref<engine::Collider> crashCollider;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Crash(float expForce);
    void Reseting() override;
};

// On the fleeing bike: reaching "Finish" loses the chase.
class MotoFinish : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<MotoLevelManager> manager;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The progress bar: the fleeing bike's distance over `endValue`.
class MotoFinishUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillbar;
    engine::Ref<MotoPathFollower> enemy;
    float endValue = 1.0f;
    void FixedUpdate() override;
    float Fill() const;
};

// A traffic car: straight on during the chase, swerving aside and back after the win.
class ConstantForward : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<MotoLevelManager> gameManager;
    int isLeft = 1;
    float moveSpeed = 6.0f;
    float maxRotAngle = 30.0f;
    float rotTime = 1.0f;
    float rotSpeed = 1.0f;
    float fixBackMoveSpeed = 6.0f;
    bool rotDone = false;
    bool fixBack = false;
    float timer = 0.0f;

    void FixedUpdate() override;
    void Reseting() override;
};

// A road trigger that leans the fleeing bike as it passes, then rights it.
class EnemyRotator : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    enum class RotationStep : int32_t { None = 0, Rotate = 1, FixBack = 2 };

    bool isLeft = false;
    float rotateTime = 0.5f;
    float fixBackTime = 0.5f;
    float rotationAmount = 15.0f;
    float speed = 1.0f;
    engine::Ref<engine::Transform> rotateObject;
    engine::Ref<MotoLevelManager> manager;
    float rotateTimer = 0.0f;
    RotationStep step = RotationStep::None;

    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;
    void Reseting() override;
};

// Puts every traffic car back, active, at its recorded pose.
class CarResetter : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<MotoLevelManager> gameManager;
    std::vector<engine::Ref<engine::Transform>> cars;
    size_t indexStart = 8;
    void Reseting() override;
};

}  // namespace MotoLevel
