/*
 * Runs one play of the seat puzzle from load to result. OnLevelInit fills the pools the first
 * time, turns the persisted counter into a sub-level index through SubLevelFor, then starts the
 * level manager and the UI with that index. The result comes back through the static events that
 * OnEnable subscribes to: a win shows the success panel and raises the counters, a fail shows the
 * fail panel and leaves them alone. A reset event goes through OnLevelInit again, so after a loss
 * the same sub-level is replayed.
 */
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"

#include <fmt/format.h>

#include "engine/log/Expect.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelTime.h"
#include "minigames/stadium/stadium_jam/SelectiveManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevelManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"
#include "minigames/stadium/stadium_jam/StadiumJam_UIManager.h"
#include "persistence/ShooterUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::ShooterUIDataModel;

// The handlers hold a Ref and check it on each call, so an event raised after this object is gone
// does nothing. Passing this as the key is what lets OnDisable take exactly these handlers off
// again.
void StadiumJamManager::OnEnable() {
    engine::Ref<StadiumJamManager> self(this);
    StadiumJamEventManager::OnSucces.Add(this, [self](float score) {
        if (auto* s = self.Get()) s->LevelSucces(score);
    });
    StadiumJamEventManager::OnFail.Add(this, [self] {
        if (auto* s = self.Get()) s->LevelFail();
    });
    StadiumJamEventManager::OnLevelReset.Add(this, [self] {
        if (auto* s = self.Get()) s->LevelReset();
    });
}

void StadiumJamManager::OnDisable() {
    StadiumJamEventManager::OnSucces.Remove(this);
    StadiumJamEventManager::OnFail.Remove(this);
    StadiumJamEventManager::OnLevelReset.Remove(this);
}

// With count 5, counters 0 to 4 play themselves; 5 gives (5 - 5) % 3 + 2 = 2, 6 gives 3, 7 gives 4
// and 8 is back at 2.
int32_t StadiumJamManager::SubLevelFor(int32_t counter, int32_t count) {
    if (count <= 0) return -1;
    if (counter < 0) {
        engine::Debug::LogWarning(fmt::format("StadiumJamManager: a sub-level counter of {} plays the first sub-level", counter));
        return 0;
    }
    if (counter < count) return counter;
    // The formula below divides by count - 2, which is zero for two sub-levels, so small tables
    // must leave here.
    if (count < 3) return counter % count;
    return (counter - count) % (count - 2) + 2;
}

void StadiumJamManager::OnLevelInit() {
    // LevelReset comes through here too; without the flag each restart would build another set of
    // pooled objects.
    if (!isStadiumJamInit) {
        isStadiumJamInit = true;
        if (StadiumJamPoolSystem* pools = engine::Expect(poolManager, "StadiumJamManager.poolManager", this)) pools->Init();
    }
    SendEvent(true, "-");
    StadiumJamLevelManager* levels = engine::Expect(levelManager, "StadiumJamManager.levelManager", this);
    const int32_t count = levels ? levels->GetLevelCount() : 0;
    const int32_t i = SubLevelFor(ShooterUIDataModel::StadiumJamSubLevelIndex().Value(), count);
    // The selection is dropped before the early return below, so no fan from the previous play
    // stays selected even when nothing can be started.
    if (SelectiveManager* selection = engine::Expect(selectiveManager, "StadiumJamManager.selectiveManager", this))
        selection->Reset();
    // A missing level manager counts as zero sub-levels and ends here as well, which is why levels
    // can be used below without a null check.
    if (i < 0) {
        engine::Debug::LogError("StadiumJamManager: the scene holds no sub-level; nothing is played");
        return;
    }
    levelIndex = i;
    levels->InitLevel(i);
    if (StadiumJam_UIManager* ui = engine::Expect(uiManager, "StadiumJamManager.uiManager", this)) ui->Init(i);
}

// Uses plain null checks instead of Expect, so closing a partly wired scene passes without a
// report.
void StadiumJamManager::OnLevelClose() {
    if (SelectiveManager* selection = selectiveManager.Get()) selection->Reset();
    if (StadiumJam_UIManager* ui = uiManager.Get()) ui->DeInit();
    if (StadiumJamLevelManager* levels = levelManager.Get()) levels->DeactiveLevels();
}

void StadiumJamManager::SendEvent(bool isStart, const std::string& result) const {
    const LevelManager* levels = LevelManager::instance();
    AmplitudeManager::SendOperationLevelEvent(isStart, ShooterUIDataModel::StadCurrentMissionIndex().Value(), kLevelName,
                                              std::to_string(levels ? levels->_loadedLevelID : 0), true, result,
                                              LevelTime::Seconds());
}

// The event goes out before the mission counter is raised, so it carries the index of the mission
// just played.
void StadiumJamManager::LevelSucces(float) {
    SendEvent(false, "Win");
    // The mission won and its rewards land in one commit.
    engine::SaveBatch oneWin;
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) game->ShowOperationSuccessPanel(true, 1.0f, kSuccessDelay);
    ShooterUIDataModel::StadCurrentMissionIndex().SetValue(ShooterUIDataModel::StadCurrentMissionIndex().Value() + 1);
    // The counter is stored unwrapped and keeps growing; SubLevelFor folds it into the table at
    // the next init.
    ShooterUIDataModel::StadiumJamSubLevelIndex().SetValue(ShooterUIDataModel::StadiumJamSubLevelIndex().Value() + 1);
}

void StadiumJamManager::LevelFail() {
    SendEvent(false, "Lose");
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) game->ShowOperationFailPanel(true, kFailDelay, nullptr);
}

// Both cameras must keep the same size: taps are read through detectionCamera while levelCamera is
// the one handed out for the view, and differing sizes would shift taps away from the cells shown.
void StadiumJamManager::SetCamera(bool big) {
    const float size = big ? kWideViewSize : kViewSize;
    if (engine::Camera* camera = levelCamera.Get()) camera->SetOrthographicSize(size);
    if (engine::Camera* camera = detectionCamera.Get()) camera->SetOrthographicSize(size);
}
