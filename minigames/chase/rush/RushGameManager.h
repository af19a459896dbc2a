#pragma once
// The car rush's root: a tap starts the chase; staying in the chase zone long enough catches the
// fleeing car (a win worth less with every traffic contact); the fleeing car reaching "Finish"
// loses. One result per play.
#include <string>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/rush/RushLevelEnum.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace RushLevel2 {

class AiCar;
class Chaser;
class Crash;
class PlayerCarController;

class RushGameManager : public engine::Behaviour, public ILevel, public TolviHelper::IResetable, public ILevelStatus {
public:
    // Every traffic contact costs this much of the success value.
    static constexpr float kCrashCost = 0.33f;

    RushLevelEnum state = RushLevelEnum::Wait;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> waitPlay;
    bool tutorialCorStarted = false;
    ChaseLevel::Resetables resetables;
    bool isInited = false;
    float startDeltaTime = 0.02f;  // recorded by the crash component's first reset
    float maxSpeed = 30.0f;
    float aiSpeed = 20.0f;
    engine::Ref<Crash> crash;
    bool forceToFinish = false;
    bool forceFinished = false;
    engine::Ref<engine::Camera> levelCam;
    // For the console's line only.
    engine::Ref<PlayerCarController> player;
    engine::Ref<AiCar> enemy;
    engine::Ref<Chaser> chaser;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCam.Get(); }

    void Start() override { ResetAll(); }
    void Update() override;

    bool IsThatState(RushLevelEnum value) const { return state == value; }
    void ResetAll();
    void Reseting() override;
    void GameFinished(bool isWin);
    // clamp(1 - 0.33 x crashes, 0, 1).
    static float SuccessFor(int crashes);

    bool ResultRequested() const { return latch_.ended(); }
    float reportedSuccess() const { return reportedSuccess_; }
    std::string LevelStatusLine() const override;

private:
    ChaseLevel::ResultLatch latch_;
    bool lastWasWin_ = false;
    float reportedSuccess_ = 0.0f;
};

}  // namespace RushLevel2
