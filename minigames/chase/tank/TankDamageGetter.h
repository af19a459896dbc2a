#pragma once
// The fleeing car's health: each hit shows the next of three damage stages; at 0 the chase is won
// and the car crashes.
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace TankLevel {

class TankGameManager;

class TankDamageGetter : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<engine::Animator> carAnimator;
    engine::Ref<TankGameManager> gameManager;
    std::vector<engine::Ref<engine::GameObject>> particles;
    engine::Ref<engine::Image> healthBar;
    float maxHP = 100.0f;
    float currentHp = 100.0f;
    int particleIndex = 0;

    void Awake() override { Reseting(); }
    void TakeDamage(float d);
    void Die();
    void Reseting() override;
};

}  // namespace TankLevel
