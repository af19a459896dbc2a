/*
 * Holds the state of one play and turns the reports of the other parts into a single result.
 * Update moves Wait to Play on a tap, and GameFinished, called from the chase zone, the finish
 * trigger or Update itself, moves on to Finished or Failed and passes the success value to
 * StartResult. The cars and zones read the state through IsThatState to decide whether to move,
 * count or slow time. ResetAll brings everything back to Wait, and LevelStatusLine only reads.
 */
#include "minigames/chase/rush/RushGameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/rush/PlayerCarController.h"
#include "minigames/chase/rush/RushCars.h"
#include "minigames/chase/rush/RushRoad.h"

namespace RushLevel2 {

void RushGameManager::OnLevelClose() {
    // Resetting on close keeps the slow motion of a lost play from outliving the level.
    ResetAll();
    ForgetChaseLevel();
}

void RushGameManager::ResetAll() {
    BeginReset();
    // Runs a second time through the list below, which changes nothing because it only assigns
    // fixed values.
    Reseting();
    // The manager is among its own resettable parts; the crash part restores the time scale.
    resetables.ResetEach();
}

void RushGameManager::Reseting() {
    if (auto* overlay = tutorial.Get()) overlay->SetActive(false);
    if (auto* overlay = waitPlay.Get()) overlay->SetActive(true);
    state = RushLevelEnum::Wait;
    // Left set, this would make the next Update finish the new play as a win.
    forceToFinish = false;
    forceFinished = false;
}

void RushGameManager::Update() {
    if (state == RushLevelEnum::Wait) {
        if (engine::Input::GetMouseButtonDown(0)) {
            state = RushLevelEnum::Play;
            if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Siren);
            if (auto* overlay = tutorial.Get()) overlay->SetActive(true);
            if (auto* overlay = waitPlay.Get()) overlay->SetActive(false);
        }
    } else {
        // Kept out of the frame that starts the play, so the tap that opens the tutorial does not
        // also close it.
        CloseTutorialOnTouch();
    }
    if (forceToFinish && !forceFinished) GameFinished(true);
}

float RushGameManager::SuccessFor(int crashes) {
    // No crashes give 1, one gives 0.67, two 0.34 and three 0.01; from four on the clamp holds it
    // at 0.
    return std::clamp(1.0f - kCrashCost * static_cast<float>(crashes), 0.0f, 1.0f);
}

void RushGameManager::GameFinished(bool isWin) {
    // The braking cars may still reach "Finish" after the catch, and a zone may still report one:
    // the play has one result.
    if (!latch_.Accept(isWin ? "a win" : "a fail", this)) {
        // Set for a refused report too, so Update stops asking again on each frame.
        forceFinished = true;
        return;
    }
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::Siren);
    GameManager* game = GameManager::instance();
    if (isWin) {
        state = RushLevelEnum::Finished;
        if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
        forceFinished = true;
        engine::Debug::Log("Game Succcess", this);
    } else {
        state = RushLevelEnum::Failed;
        if (game) game->ShowRadioFeedback(RadioFeedback::Negative);
    }
    // Contacts after the end are free: the value is fixed now.
    const Crash* counter = crash.Get();
    // A loss is worth 0 whatever the count. Without a crash part a win counts as free of contacts
    // and is worth 1.
    reportedSuccess_ = isWin ? SuccessFor(counter ? counter->crashCounter : 0) : 0.0f;
    const float startStep = counter ? counter->startFixedDeltaTime : startDeltaTime;
    // The callback holds a reference instead of a bare pointer, so it does nothing if the manager
    // is gone when it runs.
    engine::Ref<RushGameManager> self(this);
    StartResult(ChaseLevel::Chase::CarRush, isWin, reportedSuccess_, startStep, [self] {
        if (self) self->state = RushLevelEnum::Play;
    });
}

std::string RushGameManager::LevelStatusLine() const {
    // Indexed by the numeric value of the state, so the words must keep the order of RushLevelEnum
    // and a new state needs an entry here.
    static constexpr const char* kStates[] = {"wait", "play", "finished", "failed"};
    std::string line =
        fmt::format("car rush | state {}", StateWord(kStates[static_cast<int>(state)], "finished", "failed"));
    if (const auto* overlay = waitPlay.Get(); overlay && overlay->activeSelf()) line += " | tap to play";
    if (const auto* overlay = tutorial.Get(); overlay && overlay->activeSelf())
        line += " | tutorial: hold to speed up, drag to steer";
    const PlayerCarController* car = player.Get();
    const AiCar* fleeing = enemy.Get();
    if (car) {
        line += fmt::format(" | speed {:.1f}/{:.0f} | lane x {:.1f} | meters {:.0f}", ChaseLevel::Tidy(car->moveSpeed, 1),
                            maxSpeed, ChaseLevel::Tidy(car->objectToDrag ? car->objectToDrag->localPosition().x : 0.0f, 1),
                            ChaseLevel::Tidy(car->transform().localPosition().z, 0));
        if (car->isInputDown) line += " held";
    }
    // Positive while the fleeing car is ahead: 120 against 100 reads as 20.0.
    if (car && fleeing)
        line += fmt::format(" | gap {:.1f}", fleeing->transform().position().z - car->transform().position().z);
    // How much of its road to the finish the fleeing car has behind it (the top bar).
    if (const UIManager* bar = ui.Get(); bar && fleeing && bar->endZ != bar->startZ)
        line += fmt::format(" | fleeing car to the finish {:.0f}%",
                            std::clamp((fleeing->transform().position().z - bar->startZ) / (bar->endZ - bar->startZ), 0.0f, 1.0f) *
                                100.0f);
    // Half a second in the zone out of 2 reads as 25%. A chaseTime of 0 drops the entry, as there
    // is nothing to divide by.
    if (const Chaser* zone = chaser.Get(); zone && zone->chaseTime > 0.0f)
        line += fmt::format(" | catch {:.0f}%", std::clamp(zone->chaseTimer / zone->chaseTime, 0.0f, 1.0f) * 100.0f);
    if (const Crash* counter = crash.Get()) line += fmt::format(" | crashes {}", counter->crashCounter);
    if (latch_.ended()) line += lastWasWin_ ? fmt::format(" | ended: won {:.2f}", reportedSuccess_) : " | ended: lost";
    return line;
}

}  // namespace RushLevel2
