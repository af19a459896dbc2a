#pragma once
// The motorcycle chase's root: a tap starts it, the shared acceleration then rises to 1 and every
// moving part multiplies its speed by it. A full catch meter wins (the kick cinematic plays while the
// result waits); a traffic contact or the fleeing bike at "Finish" loses. One result per play.
#include <string>

#include "core/tolvi/TransformDatas.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/moto/MotoState.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class TextMeshPro;
}  // namespace engine

namespace MotoLevel {

class MotoChaser;
class MotoFinishUI;
class MotoPathFollower;
class MotoWinController;
class PlayerMotoController;

class MotoLevelManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr int32_t kSuspectTextId = 5;
    // Pose indices in `datas` the code reads by number.
    static constexpr size_t kPlayerPoses = 0;      // 0..3
    static constexpr size_t kFleeingPoses = 4;     // 4..7
    static constexpr size_t kCameraFollowPose = 15;

    MotoState state = MotoState::Wait;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> waitPlay;
    bool tutorialCorStarted = false;
    ChaseLevel::Resetables resetables;
    bool isInited = false;
    float startDeltaTime = 0.02f;
    engine::Ref<engine::Camera> levelCamera;
    TolviHelper::TransformDatas datas;
    bool isTesting = false;
    float accelerationRate = 0.5f;
    float acceleration = 0.0f;
    engine::Ref<engine::ParticleSystem> speedLines;
    engine::Ref<PlayerMotoController> motoController;
    engine::Ref<engine::TextMeshPro> suspect;
    // For the console's line only.
    engine::Ref<MotoPathFollower> enemy;
    engine::Ref<MotoChaser> chaser;
    engine::Ref<MotoFinishUI> progress;
    engine::Ref<MotoWinController> win;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override { ResetAll(); }
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCamera.Get(); }

    void Start() override;
    void Update() override;

    bool IsThatState(MotoState value) const { return state == value; }
    void ResetAll();
    void GameFinished();
    void GameFailed();

    bool ResultRequested() const { return latch_.ended(); }
    // The recorded pose at `index`, or null (logged) when the data has none there.
    const TolviHelper::ETransform* Pose(size_t index) const;
    std::string LevelStatusLine() const override;

private:
    ChaseLevel::ResultLatch latch_;
    bool lastWasWin_ = false;
    void ShowPanel(bool isWin);
};

// A recorded pose applied as local position and rotation (and scale when asked).
void ApplyPose(engine::Transform& target, const TolviHelper::ETransform& pose, bool withScale = false);

}  // namespace MotoLevel
