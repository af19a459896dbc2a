#pragma once
// The root the pursuit chases share: the tutorial overlay, its resettables collected once, the
// level camera, the level's entry, and the one result a play may have with its panel routine.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/common/ChasePattern.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace ChaseLevel {

class ChaseGameManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    engine::Ref<engine::GameObject> tutorial;
    bool tutorialCorStarted = false;
    Resetables resetables;
    bool isInited = false;
    engine::Ref<engine::Camera> levelCam;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    // A fresh play. The tank and the helicopter add their own entry steps (the menu closing behind
    // them, the tank's quest).
    void OnLevelInit() override { ResetAll(); }
    void OnLevelRefresh() override {}
    engine::Camera* GetLevelCamera() override { return levelCam.Get(); }

    void Start() override { ResetAll(); }
    virtual void ResetAll() = 0;

    bool ResultRequested() const { return latch_.ended(); }

protected:
    ResultLatch latch_;
    bool lastWasWin_ = false;

    // Opens a new play: the resettables are collected at the first call (true then), the tutorial's timer
    // and the result latch are cleared.
    bool BeginReset();
    // The first touch since the last reset starts the tutorial's hiding.
    void CloseTutorialOnTouch();
    // One unit of the chase quest.
    static void LogChaseQuest();
    // The menu's tabs and the main-page objects close behind the level.
    static void CloseMenuBehind();
    // The chase index is forgotten and the end-game selection no longer counts the player in a level.
    static void ForgetChaseLevel();
    // Remembers the result and runs `chase`'s result routine; `restore` puts the state back.
    void StartResult(Chase chase, bool isWin, float success, float startFixedDelta, std::function<void()> restore);
    // " | ended: won" or " | ended: lost" once the play has its result, otherwise nothing.
    std::string EndedLine() const;
    // The state a status line shows: `live` while the play runs, then the state the play ended in
    // (the panel routine puts the state itself back to its playing value).
    const char* StateWord(const char* live, const char* won, const char* lost) const {
        return !latch_.ended() ? live : lastWasWin_ ? won : lost;
    }
};

// The fleeing car's progress on its road for a status line; an end distance of 0 reads as 1. A car
// stopped at the end of its road still counts distance; it shows the end.
std::string FleeingCarLine(float distanceTravelled, float pathEndValue);

}  // namespace ChaseLevel
