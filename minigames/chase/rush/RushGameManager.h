#pragma once
// The car rush's root: a tap starts the chase; staying in the chase zone long enough catches the
// fleeing car (a win worth less with every traffic contact); the fleeing car reaching "Finish"
// loses. One result per play.
#include <string>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/common/ChaseGameManager.h"
#include "minigames/chase/rush/RushLevelEnum.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace RushLevel2 {

class AiCar;
class Chaser;
class Crash;
class PlayerCarController;
class UIManager;

class RushGameManager : public ChaseLevel::ChaseGameManager, public TolviHelper::IResetable {
public:
    // Every traffic contact costs this much of the success value.
    static constexpr float kCrashCost = 0.33f;

    RushLevelEnum state = RushLevelEnum::Wait;
    engine::Ref<engine::GameObject> waitPlay;
    float startDeltaTime = 0.02f;  // recorded by the crash component's first reset
    float maxSpeed = 30.0f;
    float aiSpeed = 20.0f;
    engine::Ref<Crash> crash;
    bool forceToFinish = false;
    bool forceFinished = false;
    // For the console's line only.
    engine::Ref<PlayerCarController> player;
    engine::Ref<AiCar> enemy;
    engine::Ref<Chaser> chaser;
    engine::Ref<UIManager> ui;

    void OnLevelClose() override;
    void Update() override;

    bool IsThatState(RushLevelEnum value) const { return state == value; }
    void ResetAll() override;
    void Reseting() override;
    void GameFinished(bool isWin);
    // clamp(1 - 0.33 x crashes, 0, 1).
    static float SuccessFor(int crashes);

    float reportedSuccess() const { return reportedSuccess_; }
    std::string LevelStatusLine() const override;

private:
    float reportedSuccess_ = 0.0f;
};

}  // namespace RushLevel2
