/*
 * Holds the state and scene references of one play. A scene builder fills the Refs, lvData and
 * timerCount, after which OnLevelInit starts the play and Update drives it. isLevelActive and
 * isTimerOn together give the phase: active with the clock off is waiting for a touch, both on is
 * running, and both off is not started or over.
 */
#pragma once
// The catch-the-immigrant level root: plays the level data the counter points at, runs the clock
// from the first touch, counts the catches and asks for one result.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantLevelData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class UIText;
}  // namespace engine

class CatchImmigrantInputSpotcontroller;
class ImmigrantBot;

class CatchImmigrantController : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr int32_t kTextHint = 1067;
    static constexpr float kSuccessDelay = 2.2f;
    static constexpr float kFailDelay = 3.0f;
    static constexpr float kHintDelay = 1.0f;
    // Local to the light's parent; the scene is built with the light here and StartLevel puts it
    // back here.
    static inline const engine::Vector3 kSpotStart{18.0f, 0.2f, 109.0f};

    engine::Ref<CatchImmigrantInputSpotcontroller> inputController;
    engine::Ref<engine::Camera> mainCam;
    std::vector<ImmigrantLevelData> lvData;
    // Indexed by botType, so reordering this list changes which bots the level data names.
    std::vector<engine::Ref<ImmigrantBot>> bots;
    engine::Ref<engine::Transform> spotOnGround;
    engine::Ref<engine::UIText> immCountText;
    engine::Ref<engine::UIText> immCountTextCloser;
    engine::Ref<engine::UIText> tutorialText;
    engine::Ref<engine::GameObject> immTutoAnimator;
    engine::Ref<engine::UIText> timerText;
    // Full length in seconds; StartLevel copies it to fakeTimerCount, which is the value that
    // counts down.
    float timerCount = 30.0f;
    bool isLevelActive = false;
    float fakeTimerCount = 0.0f;
    bool isTimerOn = false;
    int32_t caughtImmigrantCount = 0;
    int32_t levelImmigrantCount = 0;
    // The entry of lvData this play uses.
    int32_t currentLevelIndex = 0;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return mainCam.Get(); }

    void Update() override;

    void StartLevel(const ImmigrantLevelData& data);
    void StartTimer() { isTimerOn = true; }
    void CaughtNewImmigrant();
    void LevelComplete(bool isSuccess);

    bool ResultRequested() const { return resultRequested; }
    std::string LevelStatusLine() const override;

private:
    bool timerRed = false;
    // Set by LevelComplete and cleared by StartLevel, so one play asks for at most one result.
    bool resultRequested = false;
    void SetTimerColour(bool red);
};
