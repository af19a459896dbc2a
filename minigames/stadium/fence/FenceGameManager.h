#pragma once
// The fence push's root: a 31 s play started from the HUD, one rewarded extension of 15 s, and the
// two ends of a play. A time-up is a main-level success that keeps the pushed distance; passing the
// end distance completes the fence level.
#include <string>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/stadium/fence/FenceTypes.h"

namespace engine {
class Camera;
}

namespace FenceLevel {

class FenceCharacterController;
class FenceExtraTimePopup;
class FencePushController;
class FenceUIManager;
class FollowObject;

class FenceGameManager : public Singleton<FenceGameManager>, public ILevel, public ILevelStatus {
public:
    static constexpr int32_t kVideoFailedToastId = 946;

    engine::Ref<FenceUIManager> uiManager;
    engine::Ref<FollowObject> headFollower;
    engine::Ref<FenceCharacterController> characterController;
    float gameStartTime = 31.0f;
    engine::Ref<FenceExtraTimePopup> extraTimePopup;
    float extraTimeAmount = 15.0f;
    FenceGameState gameState = FenceGameState::Wait;
    float gameTime = 31.0f;
    bool _extraTimeUsed = false;
    engine::Ref<engine::Camera> gameCamera;
    ChaseLevel::Resetables resetables;
    // For the console's line only.
    engine::Ref<FencePushController> pushController;

    void Awake() override { Singleton<FenceGameManager>::Awake(); }
    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override { LoadLevel(); }
    void OnLevelRefresh() override {}
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return gameCamera.Get(); }
    void FixedUpdate() override;

    void LoadLevel();
    void StartGame() { gameState = FenceGameState::Play; }
    bool IsThatState(FenceGameState state) const { return gameState == state; }
    void GameSucceded(bool isTimesUp);
    void GameFailed(bool isTimeUp);
    void TryGrantExtraTime();
    void OnExtraTimeDeclined();

    std::string LevelStatusLine() const override;

private:
    void TimeUp();
    void StopSounds();
};

}  // namespace FenceLevel
