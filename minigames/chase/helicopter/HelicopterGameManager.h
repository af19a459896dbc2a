#pragma once
// The helicopter chase's root: after a 1 s take-off the helicopter follows its route above the
// fleeing car; the gun wears the car down and the catch cone fills a meter; either ending wins
// with a rocket in slow motion. The car reaching the finish marker loses. One result per play.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "minigames/chase/common/ChaseGameManager.h"

namespace engine {
class GameObject;
class Rigidbody;
class TextMeshPro;
class Transform;
class UIText;
}  // namespace engine

namespace HelicopterLevel {

enum class HelicopterState : int32_t { None = 0, Win = 1, Fail = 2 };

class CarPathFollower;
class DragMovement;
class HelicopterAnimation;
class HelicopterCarDamage;
class HelicopterCatcher;
class HelicopterPathFollower;

class HelicopterGameManager : public ChaseLevel::ChaseGameManager {
public:
    static constexpr int32_t kTutorialTextId = 9;
    static constexpr int32_t kSuspectTextId = 5;
    static constexpr float kSlowMoLimit = 0.6f;
    static constexpr float kRocketAt = 0.4f;

    HelicopterState state = HelicopterState::None;
    float startFixedDelta = 0.02f;
    bool isGonnaLose = false;
    engine::Ref<engine::UIText> tutorialText;
    engine::Ref<engine::TextMeshPro> suspect;

    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    engine::Ref<HelicopterAnimation> heliAnim;
    engine::Ref<engine::GameObject> explosion;
    std::vector<engine::Ref<engine::GameObject>> catcherCone;
    engine::Ref<engine::GameObject> fillBar;
    engine::Ref<engine::Rigidbody> catchCarRb;
    float expForce = 800.0f;
    std::vector<engine::Ref<engine::Transform>> copCars;
    engine::Ref<engine::Transform> camFollow;
    engine::Ref<engine::Transform> camFollowTarget;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> rocketTarget;
    engine::Ref<engine::Transform> rocketHelicopter;
    engine::Ref<engine::Transform> helicopterParent;
    engine::Ref<engine::Transform> rocket;
    engine::Ref<engine::GameObject> explosionParticle;
    float duration = 0.5f;
    bool isTweenStarted = false;
    bool isTweenStarted2 = false;
    float slowMoTimer = 0.0f;
    // For the console's line only.
    engine::Ref<CarPathFollower> enemy;
    engine::Ref<HelicopterPathFollower> helicopter;
    engine::Ref<HelicopterCarDamage> enemyDamage;
    engine::Ref<HelicopterCatcher> catcher;
    engine::Ref<DragMovement> steering;
    float pathEndValue = 1.0f;

    // The reset, and the menu closed behind the level.
    void OnLevelInit() override;
    void OnLevelClose() override;
    void FixedUpdate() override;

    bool IsThatState(HelicopterState value) const { return state == value; }
    void ResetAll() override;
    void Reseting();
    void GameFinished();
    void GameFailed();
    void FireRocket();
    int rocketsFired() const { return rocketsFired_; }

    std::string LevelStatusLine() const override;

private:
    int rocketsFired_ = 0;
    void ShowPanel(bool isWin);
    void HideCone();
};

}  // namespace HelicopterLevel
