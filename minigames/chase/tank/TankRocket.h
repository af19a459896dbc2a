#pragma once
// The tank's rocket: flies 250 units a second along its direction and explodes at its first solid
// contact, below a height of 0.5 or after 2 s; a hit on the fleeing car takes 34 of its health.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class GameObject;
}

namespace TankLevel {

class TankGameManager;

class TankRocket : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr float moveSpeed = 250.0f;
    static constexpr float damage = 34.0f;
    static constexpr float kLifeSeconds = 2.0f;
    static constexpr float kGroundHeight = 0.5f;

    engine::Ref<TankGameManager> gameManager;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::GameObject> explosion;
    engine::Vector3 direction;
    bool isFired = false;
    float lifeTime = 0.0f;
    bool isDone = false;

    void Fire(engine::Vector3 dir);
    void Explode();
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace TankLevel
