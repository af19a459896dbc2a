#pragma once
// The airport breath check's root: picks the day's queue by the level counter, starts the queue at
// the first touch, runs each passenger's breath test and referees the three decisions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/checkpoint/airport/QueueCharsByDay.h"

class PullOverTalkBubble;

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace AirPort {

class AirPortCharacter;
class AirPortDizzyMeterManager;
class AirPortQueManager;
class AirPortUIManager;
class AirportArrestAnimationController;

class AirPortManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr float kShockToTest = 0.3f;
    static constexpr float kArrestToQueue = 4.0f;
    static constexpr float kSuccessDelay = 1.0f;
    static constexpr float kFailDelay = 4.0f;

    engine::Ref<AirPortQueManager> queManager;
    engine::Ref<AirPortUIManager> uiManager;
    engine::Ref<PullOverTalkBubble> talkBubble;
    engine::Ref<AirportArrestAnimationController> airportArrestAnimationController;
    engine::Ref<AirPortDizzyMeterManager> dizzyMeter;
    std::vector<QueueCharsByDay> queueCharsByDay;
    QueueCharsByDay tmpLevelChars;
    engine::Ref<engine::Camera> activeCam;
    int32_t arrestAnimationCounter = 0;
    bool isGameOn = false;
    engine::Ref<engine::Camera> levelCamera;
    engine::Ref<engine::GameObject> levelObject;
    // The day this play uses (the counter modulo the days).
    int32_t currentDay = 0;

    engine::GameObject* levelObj() const override { return levelObject ? levelObject.Get() : &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return activeCam.Get(); }

    void Update() override;

    void Init();
    void PressedToStartQueue();
    void OpenBubble(const std::string& speech);
    void CloseBubble();
    void OpenDizzyMeter(AirPortCharacter& passenger);
    void DizzyMeterResultsOut(AirPortCharacter& passenger);
    void CamFowAnimation(float delayDuration);
    void ArrestPassenger(AirPortCharacter& passenger, int32_t failRate, int32_t successRate);
    void LetGoPassenger(AirPortCharacter& passenger, int32_t failRate, int32_t successRate);
    void MovePassengerOutScreen(AirPortCharacter& passenger);
    void EndGame(bool isSuccess, int32_t drunkness);
    void ShakeCam();

    bool ResultRequested() const { return resultRequested; }
    std::string LevelStatusLine() const override;

private:
    // One result per play: a late step after the end changes nothing.
    bool resultRequested = false;
};

}  // namespace AirPort
