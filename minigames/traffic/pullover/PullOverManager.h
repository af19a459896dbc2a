#pragma once
// The pull-over stop's level root. A visit is one or two turns: stage one picks a car on the radar
// and stops it (pulled over, or with the spike), stage two interviews the driver and judges the
// choice. A good first turn starts a second with another driver; the second turn's end, any wrong
// choice or a runner's flight ends the visit.
//
// The flow, the ends and the scoring are here; the stops are in PullOverManagerStops.cpp and the
// interview sequences in PullOverManagerInterview.cpp.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "flow/result/FailNewsTitle.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/shared/PositionRotationHolder.h"
#include "minigames/traffic/pullover/CurrentProcedure.h"
#include "minigames/traffic/pullover/PullOverRules.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace HandSearch {
class HandDragSearch;
}
class PullOverCar;
class PullOverCharacter;
class PullOverCarController;
class PullOverDialogController;
class PullOverDizzyMeter;
class PullOverSlipController;
class PullOverSpikeController;

namespace Levels::PullOver {

class PullOverRayController;
class PullOverUIController;
class RoleDistributor;

class PullOverManager : public Singleton<PullOverManager>, public ILevel, public ILevelStatus {
public:
    static constexpr int32_t kTextOfficerLine = 715;

    float playerCurrentPoint = 0.0f;
    int32_t playedCount = 0;
    CurrentProcedure currentProcedure = CurrentProcedure::None;
    bool _foundDangerousItem = false;
    std::array<float, 4> talkingBubbleDelayTimings{0.5f, 2.0f, 1.0f, 0.5f};
    engine::Ref<PullOverSpikeController> spikeController;
    std::vector<engine::Ref<engine::Transform>> handcuffs;  // left, right
    engine::Ref<engine::Transform> handcuffParent;
    std::vector<engine::Ref<engine::Camera>> cams;  // radar, interview, search, fallback
    engine::Ref<engine::Transform> stageCam;
    std::vector<PositionRotationHolder> camTransforms;
    engine::Ref<engine::Animator> selectedCarAnimator;
    engine::Ref<engine::Transform> policeCar;
    std::vector<engine::Ref<engine::GameObject>> policeCars;
    PositionRotationHolder policeCarTransform;
    engine::Ref<HandSearch::HandDragSearch> dragSearch;
    engine::Ref<RoleDistributor> roleController;
    engine::Ref<PullOverDialogController> dialogController;
    engine::Ref<PullOverCarController> carController;
    engine::Ref<PullOverUIController> UIController;
    engine::Ref<PullOverRayController> rayController;
    engine::Ref<PullOverDizzyMeter> dizzyMeterController;
    engine::Ref<PullOverCar> stageTwoDriver;
    engine::Ref<PullOverCar> selectedDriver;
    engine::Ref<engine::Camera> levelCamera;
    engine::Ref<PullOverSlipController> _slipController;

    void Awake() override;

    // ILevel.
    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return levelCamera.Get(); }
    void OnLevelContinue() {}
    void OnForceRestart();

    // Ends of a turn.
    void SuccessLevel();
    void FailLevel(FailNewsTitle failType, float levelFailTime);
    void ConnectionToChaseLevel();

    void IncreasePlayerPoint() { playerCurrentPoint += 0.5f; }
    void SetDriver(PullOverCar* car);
    void SetFoundDangerousItem(bool value) { _foundDangerousItem = value; }
    CurrentProcedure GetCurrentProcedure() const { return currentProcedure; }
    PullOverCar* GetCurrentDriver() const { return selectedDriver.Get(); }

    // Stage one (PullOverManagerStops.cpp).
    void OnPullOverButtonPressed();
    void PullOverAnimation();
    void SpikeButtonPressed();
    void SpikeHitCar();
    void SpikeHitAnimation();
    // A stop has been taken this turn: the stage-one buttons take no second one.
    bool StopTaken() const { return _stopTaken; }

    // Stage two (PullOverManagerInterview.cpp).
    void StartSecondStage();
    void SetStageTwoCamera();
    void FineTicket();
    void SlipToDriver();
    void CloseFineTicker();
    void AlcoholMeter();
    void StartAlcoholProcess();
    void CamFowAnimation(float delayDuration);
    void MoveDizzyMeter();
    void AnalyserColorChange();
    void WeedSearch();
    void HandSearch();
    void ArrestDriverAlcohol();
    void ArrestDangerousItemHolder();
    void SetArrestScene();
    void LetGo_PhraseOne();
    void LetGo_DizzyMeter();
    void LetGo_BodySearch();
    void LetGoAfterSearch();

    // The facts of the stopped car and its driver that the judgement reads.
    PullOverFacts StoppedFacts() const;
    // Stage, score, the cars with their screen points and the drag that puts the radar on each, the
    // radar's target, the interview, the frisk's spot and what it found, and how the turn ended.
    std::string LevelStatusLine() const override;
    // "green" below 60, "yellow" to 79, "red" from 80.
    static std::string SpeedBand(int32_t speed);

private:
    // Runs an action after a delay on this manager; it dies with the scene.
    void After(float seconds, std::function<void()> action);
    // The steps the start of a visit and the second turn share.
    void StartTurn(bool secondTurn);
    // The stop's score, the stopped driver's flag and the radio's word.
    void ScoreStop();
    // Applies the verdict of a choice; true when it ended the turn.
    void ApplyVerdict(PullOverRules::Choice choice);
    void DriveOff(float delay, std::function<void()> then);
    engine::Camera* Cam(size_t index) const;
    PullOverCharacter* StoppedCharacter() const;

    bool _stopTaken = false;
    bool _turnEnded = false;
    // How the last turn ended, for the console; empty while it runs.
    const char* _turnEnd = "";
};

}  // namespace Levels::PullOver
