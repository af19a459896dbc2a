#pragma once
// The tank chase's root: the chase runs from its reset on (no tap to start); the fleeing car's
// health reaching 0 wins, the car reaching "Finish" loses. One result per play.
#include <string>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/tank/TankState.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class TextMeshPro;
class Transform;
class UIText;
}  // namespace engine

namespace TankLevel {

class TankAttack;
class TankCarPathFollower;
class TankDamageGetter;

class TankGameManager : public engine::Behaviour, public ILevel, public TolviHelper::IResetable, public ILevelStatus {
public:
    static constexpr int32_t kTutorialTextId = 1055;
    static constexpr int32_t kSuspectTextId = 5;

    TankState state = TankState::None;
    engine::Ref<engine::GameObject> tutorial;
    bool tutorialCorStarted = false;
    ChaseLevel::Resetables resetables;
    bool isInited = false;
    float startFixedDelta = 0.02f;
    engine::Ref<engine::Camera> levelCam;
    bool isGonnaLose = false;
    engine::Ref<engine::UIText> tutorialText;
    engine::Ref<engine::TextMeshPro> suspect;
    engine::Ref<engine::Transform> camFollow;
    engine::Ref<engine::Image> fillBar;
    float pathEndValue = 1.0f;
    engine::Ref<TankCarPathFollower> enemy;
    // For the console's line only.
    engine::Ref<TankAttack> attack;
    engine::Ref<TankDamageGetter> enemyDamage;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCam.Get(); }

    void Start() override { ResetAll(); }
    void FixedUpdate() override;

    bool IsThatState(TankState value) const { return state == value; }
    void ResetAll();
    void Reseting() override;
    void GameFinished();
    void GameFailed();
    void ShakeCam();

    bool ResultRequested() const { return latch_.ended(); }
    std::string LevelStatusLine() const override;

private:
    ChaseLevel::ResultLatch latch_;
    bool lastWasWin_ = false;
    void ShowPanel(bool isWin);
};

}  // namespace TankLevel
