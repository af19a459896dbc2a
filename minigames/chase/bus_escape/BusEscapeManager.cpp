/*
 * Runs one play from the mission counter to the reported result. Opening wraps the counter into
 * the level list, fills both pools, sets up the board and hands the line its colours. A finished
 * check calls ScheduleResult, which accepts one result and after a delay passes it to LoseOrWin
 * for the panel, the analytics event and the counter. Closing clears the board and then counts the
 * passengers, which is why the board has to go first.
 */
#include "minigames/chase/bus_escape/BusEscapeManager.h"

#include <fmt/format.h>

#include "core/utils/HelperHaptics.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelTime.h"
#include "minigames/chase/bus_escape/BusEscapeCarPool.h"
#include "minigames/chase/bus_escape/BusEscapeDelay.h"
#include "minigames/chase/bus_escape/BusEscapeManPool.h"
#include "minigames/chase/bus_escape/BusEscapeUIManager.h"
#include "minigames/chase/bus_escape/LineManager.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"
#include "minigames/chase/bus_escape/PuzzleLevelManager.h"
#include "persistence/BombUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace BusEscape {

using ZeltaSDK::BombUIDataModel;

engine::GameObject* BusEscapeManager::levelObj() const {
    const engine::Camera* cam = Cam.Get();
    return cam ? &cam->gameObject() : &gameObject();
}

void BusEscapeManager::OnLevelInit() {
    Init();
    // The event carries the raw mission counter, not the wrapped index: with 5 levels, mission 7
    // is reported as 7 although level 2 is played.
    SendLevelEvent(true, BombUIDataModel::BusCurrentMissionIndex().Value(), "-");
}

void BusEscapeManager::OnLevelClose() { DeInit(); }

void BusEscapeManager::DeInit() {
    if (PuzzleLevelManager* boards = puzzleLevelManager.Get()) boards->DeInitLevel();
    // Every passenger belongs to the pool again once the board is cleared: a short count is a leak.
    if (const BusEscapeManPool* men = BusEscapeManPool::instance()) {
        const std::string count = fmt::format("[BusEscape] the board is cleared: {} of {} passengers in the pool", men->IdleCount(),
                                              men->CreatedCount());
        if (men->IdleCount() < men->CreatedCount())
            engine::Debug::LogError(count, this);
        else
            engine::Debug::Log(count, this);
    }
}

void BusEscapeManager::Init() {
    // Clearing these lets the next play accept a result; a flag left from the last play would make
    // ScheduleResult drop it.
    resultScheduled_ = false;
    reported_ = false;
    canIClick = true;
    if (LevelData.empty()) {
        engine::Debug::LogError("[BusEscape] no level data; the level cannot start", this);
        return;
    }
    const int32_t counter = BombUIDataModel::BusCurrentMissionIndex().Value();
    // With 5 levels, counter 7 gives 2, and counter -1 gives (-1 + 5) % 5 = 4. The empty list has
    // already returned above, so the modulo never divides by zero.
    const int32_t count = static_cast<int32_t>(LevelData.size());
    // A negative stored counter still picks a level inside the list.
    moddedLevelID = ((counter % count) + count) % count;
    // Tested on the wrapped index, so the tutorial comes back each time the list starts over, for
    // example at counter 5 of 5 levels.
    isFirstLevelTutorial = moddedLevelID == 0;
    if (BusEscapeUIManager* ui = BusEscapeUIManager::instance()) ui->Init();
    const BusEscapeLevelDataSc& data = LevelData[static_cast<size_t>(moddedLevelID)];
    // Both pools are stocked before the board and its line are set up, so neither starts against
    // an empty pool.
    if (BusEscapeManPool* men = BusEscapeManPool::instance()) {
        men->SetDictionarys();
        men->CreatePool(data);
    }
    if (BusEscapeCarPool* cars = BusEscapeCarPool::instance()) {
        cars->SetDictionarys();
        cars->CreatePool(data);
    }
    PuzzleLevelManager* boards = puzzleLevelManager.Get();
    // A board missing at this index ends the setup here, so LevelAt can be dereferenced below
    // without another test.
    if (!boards || !boards->LevelAt(moddedLevelID)) {
        engine::Debug::LogError(fmt::format("[BusEscape] no board for level {}", moddedLevelID), this);
        return;
    }
    boards->InitLevel(moddedLevelID);
    if (LineManager* line = boards->LevelAt(moddedLevelID)->GetLineManager()) line->Init(data.mens);
}

int32_t BusEscapeManager::TotalPeopleCount() const {
    const BusEscapeLevelDataSc* data = GetLevelData(moddedLevelID);
    int32_t total = 0;
    if (data)
        for (const AllPeopleCounts& entry : data->PeopleCounts) total += entry.PeopleCount;
    return total;
}

const BusEscapeLevelDataSc* BusEscapeManager::GetLevelData(int32_t levelID) const {
    if (levelID < 0 || static_cast<size_t>(levelID) >= LevelData.size()) {
        engine::Debug::LogError(fmt::format("[BusEscape] no level data at {}", levelID), this);
        return nullptr;
    }
    // Points into LevelData, so it holds only as long as that list is not changed.
    return &LevelData[static_cast<size_t>(levelID)];
}

PuzzleLevel* BusEscapeManager::CurrentLevel() const {
    const PuzzleLevelManager* boards = puzzleLevelManager.Get();
    return boards ? boards->LevelAt(moddedLevelID) : nullptr;
}

bool BusEscapeManager::ScheduleResult(bool win) {
    if (resultScheduled_) {
        engine::Debug::Log(fmt::format("[BusEscape] a {} after the play's result; dropped", win ? "win" : "loss"), this);
        return false;
    }
    // Latched at once, not when the delay ends: a loss decided one second after a win is dropped
    // although the win has not been shown yet.
    resultScheduled_ = true;
    lastWasWin_ = win;
    // The delayed call holds a Ref instead of a bare this, so it does nothing if the manager is
    // destroyed during the wait.
    engine::Ref<BusEscapeManager> self(this);
    StartCoroutine(After(kResultDelay, [self, win] {
        if (self) self->LoseOrWin(win);
    }));
    return true;
}

void BusEscapeManager::SendLevelEvent(bool isStart, int32_t missionIndex, const std::string& result) const {
    const LevelManager* levels = LevelManager::instance();
    const std::string levelId = std::to_string(levels ? levels->_loadedLevelID : 0);
    AmplitudeManager::SendOperationLevelEvent(isStart, missionIndex, kLevelName, levelId, false, result,
                                              LevelTime::Seconds());
}

void BusEscapeManager::LoseOrWin(bool win) {
    reported_ = true;
    lastWasWin_ = win;
    GameManager* game = GameManager::instance();
    // Read before the win raises it, so the end event names the same mission as the start event.
    const int32_t mission = BombUIDataModel::BusCurrentMissionIndex().Value();
    if (win) {
        // The mission won and its rewards land in one commit.
        engine::SaveBatch oneWin;
        if (game) game->ShowOperationSuccessPanel(false, 1.0f, kSuccessShowDelay);
        SendLevelEvent(false, mission, "Win");
        // Only a win moves the counter on; after a loss the next Init picks the same level again.
        BombUIDataModel::BusCurrentMissionIndex().SetValue(mission + 1);
        ZeltaSDK::Helper::Vibrate(VibrationType::Success);
    } else {
        if (game) game->ShowOperationFailPanel(false, kFailShowDelay, nullptr);
        SendLevelEvent(false, mission, "Lose");
        ZeltaSDK::Helper::Vibrate(VibrationType::Fail);
    }
}

}  // namespace BusEscape
