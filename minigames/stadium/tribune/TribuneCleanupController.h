/*
 * Joins three roles in one behaviour: the level hooks start and close a run, Update advances it,
 * and the status line reports it. References and tuning values are public and read while the level
 * runs; the run's own state is private and reset by StartLevel. The input handler taps seats, and
 * the seats call back into OnFanCaught, so the controller never looks at taps on seats itself.
 */
#pragma once
// The tribune clean-up's root: plays mission TribuneCurrentMissionIndex on the stand, runs the
// countdown from the first press, counts the intruders caught and reports one result; a win pays
// the mission's rewards and moves the mission counter on.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class UIText;
}  // namespace engine

class TribuneCrowdSpawner;
class TribuneInputHandler;

class TribuneCleanupController : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr float kFailDelay = 2.0f;
    static constexpr float kSuccessDelay = 1.0f;

    engine::Ref<TribuneCrowdSpawner> crowdSpawner;
    engine::Ref<TribuneInputHandler> inputHandler;
    engine::Ref<engine::Camera> mainCam;
    // What OnLevelInit plays; StartLevel can also be handed other data directly.
    std::shared_ptr<TribuneLevelData> levelData;
    engine::Ref<engine::UIText> timerText;
    engine::Ref<engine::UIText> caughtText;
    engine::Ref<engine::UIText> caughtTotalText;
    engine::Ref<engine::UIText> sectionBannerText;
    engine::Ref<engine::Image> flagImage;
    engine::Color timerNormalColor{0, 1, 0, 1};
    engine::Color timerWarnColor{1, 0, 0, 1};
    // In seconds, inclusive: the timer turns to the warning colour at 9.0 or less.
    float timerWarnThreshold = 9.0f;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return mainCam.Get(); }

    // Restarts everything, so it may be called again after a run has ended.
    void StartLevel(std::shared_ptr<TribuneLevelData> data);
    void LevelComplete(bool isSuccess);
    void OnFanCaught();
    static const TribuneJerseyCombo* PickComboForMission(const TribuneLevelData* data, int32_t missionIndex);
    static std::string FormatTimer(int32_t totalSeconds);

    void Update() override;

    int32_t IntruderRemaining() const { return _intruderRemaining; }
    int32_t IntruderTotal() const { return _intruderTotal; }
    float SecondsLeft() const { return _fakeTimerCount; }
    bool IsTimerOn() const { return _isTimerOn; }
    bool IsLevelActive() const { return _isLevelActive; }
    int32_t Mission() const { return _mission; }
    std::string LevelStatusLine() const override;

private:
    // Shares ownership of the data of the latest run, and is null until StartLevel has been
    // called.
    std::shared_ptr<TribuneLevelData> _currentLevelData;
    // Total minus remaining is the number caught.
    int32_t _intruderRemaining = 0;
    int32_t _intruderTotal = 0;
    // Fractional seconds; the last tick may leave it slightly below zero.
    float _fakeTimerCount = 0.0f;
    // On only while the level is active: the first press sets it, and ending or closing clears it.
    bool _isTimerOn = false;
    bool _isLevelActive = false;
    int32_t _mission = 0;
    // "won" or "lost" once ended, for the console.
    std::string _ended;
};
