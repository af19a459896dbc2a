#pragma once
// The tank chase's traffic: cars that drive ahead along their own forward axis once their wave's
// trigger is passed by the fleeing car, and react once to a rocket or to the tank; and the aim's
// probe of what lies under the crosshair.
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class Transform;
}

namespace TankLevel {

class TankAttack;
class TankGameManager;

class ConstantMove : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    engine::Ref<TankGameManager> manager;
    float speed = 6.0f;
    bool canMove = false;
    bool isStart = false;
    bool isInited = false;
    engine::Vector3 startPos;
    engine::Ref<engine::Animator> animator;
    bool isLeft = false;
    bool isHitted = false;
    // What hit it since the last reset, for the console.
    enum class Hit { None, Rocket, Tank };
    Hit hitBy = Hit::None;

    void Update() override;
    void Reseting() override;
    void StartMovement() { canMove = true; }
    void OnTriggerEnter(engine::Collider& other) override;
};

class TankMovementTrigger : public engine::Behaviour, public engine::ITriggerHandler {
public:
    std::vector<engine::Ref<ConstantMove>> group;
    void OnTriggerEnter(engine::Collider& other) override;
};

class TankHitTarget : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<TankAttack> attack;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Keeps the crosshair turned along the level camera's ray through it, so that the rocket's
// direction (crosshair to the point ahead of it) is where the player sees the crosshair.
class AimAlongView : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> eye;
    void LateUpdate() override;
};

}  // namespace TankLevel
