#pragma once
// The car rush's other cars and zones: the fleeing car, the chase zone in front of the police car
// with its ropes, the police car's crash counter, the traffic, and the fleeing car's finish check.
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Image;
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace RushLevel2 {

class PlayerCarController;
class RushGameManager;

struct AICarDatas {
    std::vector<engine::Ref<engine::GameObject>> smokeParticles;
    std::vector<engine::Ref<engine::Transform>> ropePos;
    engine::Ref<engine::GameObject> carModel;
};

class AiCar : public engine::Behaviour, public TolviHelper::IResetable {
public:
    float deaccelerationSpeed = 12.0f;
    engine::Ref<RushGameManager> gameManager;
    engine::Ref<engine::GameObject> chaseUI;
    std::vector<AICarDatas> carDatas;  // one per car type the pull-over stores
    bool chaseEnded = false;
    float moveSpeed = 0.0f;
    engine::Vector3 startPos;
    bool isInited = false;

    void Reseting() override;
    void FixedUpdate() override;
    // The rope anchor `index` of the shown car type, or null.
    engine::Transform* GetCarRopes(int index) const;
    void ChaseEnded();
    // The shown car type: `ChaseCarIndex`, or 0 with a log line when it names no type.
    int ShownType() const;
};

class Chaser : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    float chaseTime = 2.0f;
    engine::Ref<PlayerCarController> controller;
    engine::Ref<RushGameManager> manager;
    engine::Ref<engine::Image> chaseBar;
    engine::Ref<engine::GameObject> chasePanel;
    engine::Ref<engine::Transform> ropeTarget;
    std::vector<engine::Ref<engine::LineRenderer>> renderers;
    engine::Ref<AiCar> enemyCar;
    bool chaseEnded = false;
    float chaseTimer = 0.0f;

    void Reseting() override;
    void Update() override;
    void Chase();
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class Crash : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    static constexpr float kSlowLimit = 0.6f;
    static constexpr float kSlowGrowth = 5.0f;  // x the start step, per step

    engine::Ref<PlayerCarController> controller;
    engine::Ref<RushGameManager> manager;
    engine::Ref<engine::Animator> chrash;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<engine::GameObject> hitAnim;
    engine::Ref<engine::GameObject> hitGoldAnim;
    float startFixedDeltaTime = 0.02f;
    float crashTimer = 0.0f;
    bool isInited = false;
    int crashCounter = 0;

    void Reseting() override;
    void FixedUpdate() override;
    void Chrash(engine::Collider& other);
    void OnTriggerEnter(engine::Collider& other) override { Chrash(other); }
};

class MovingCars : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<RushGameManager> gameManager;
    engine::Vector3 hitPoint;  // editor marker only
    engine::Vector3 startPos;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rb;
    float moveSpeed = 0.0f;
    bool isChrashed = false;
    bool isInited = false;

    void Reseting() override;
    void FixedUpdate() override;
    void ChrashForce();
};

class FinishTrigger : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<RushGameManager> gameManager;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace RushLevel2
