#pragma once
// The field-invader catch's root: picks the runner record by the persisted counter, shows the
// chosen officer, runs the countdown from the first touch and reports one result; the counter
// goes up at every end, win or loss.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/stadium/field_runner/CrBotData.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class MultiAimConstraint;
class RigBuilder;
class UIText;
class VirtualCamera;
}  // namespace engine

namespace CrFieldRunner {

class CrBot;
class CrPlayerController;

struct PlayerSkin {
    engine::Ref<engine::GameObject> playerSkin;
    engine::Ref<engine::MultiAimConstraint> multiAimHead;
    engine::Ref<engine::RigBuilder> rig;
};

class CrLevelManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr int32_t kTutorialTextId = 1267;
    static constexpr float kResultDelay = 3.0f;
    static constexpr float kHintDelay = 1.0f;
    static constexpr float kSwipeHintTime = 2.5f;

    engine::Ref<CrPlayerController> inputController;
    std::vector<engine::Ref<engine::Animator>> staticbots;
    std::vector<engine::Ref<CrBot>> bots;
    std::vector<CrBotData> botData;
    std::vector<PlayerSkin> playerSkin;
    engine::Ref<engine::MultiAimConstraint> multiAimHead;
    engine::Ref<engine::RigBuilder> rig;
    engine::Ref<engine::UIText> tutorialText;
    engine::Ref<engine::GameObject> tutorialGo;
    engine::Ref<engine::GameObject> swipeTuto;
    engine::Ref<engine::GameObject> immTutoAnimator;
    engine::Ref<engine::UIText> timerText;
    float timerCount = 30.0f;
    bool isLevelActive = false;
    float fakeTimerCount = 0.0f;
    bool isTimerOn = false;
    int32_t currentLevel = 0;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::VirtualCamera> vCam;
    engine::Ref<engine::VirtualCamera> sCam;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override { StartLevel(); }
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return camera.Get(); }

    void StartLevel();
    void SetPlayerSkin();
    void StartStaticBots();
    void SetMultiAim();
    void LevelComplete(bool isSuccess);
    void ChangeCam();
    void StartTimer() { isTimerOn = true; }

    void Update() override;

    bool TimerRed() const { return timerRed_; }
    // The runner figure of the record in play, or null.
    CrBot* CurrentBot() const;
    std::string LevelStatusLine() const override;

private:
    bool timerRed_ = false;
    bool ended_ = false;
    bool won_ = false;
    void SetTimerColour(bool red);
};

}  // namespace CrFieldRunner
