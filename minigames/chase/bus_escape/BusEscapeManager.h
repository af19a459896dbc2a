#pragma once
// The bus escape's root: picks the level from the bus mission counter, builds the board in play,
// runs the first level's tutorial and reports the result. One result per play: the first result
// scheduled wins, later ones are dropped with a log line.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/bus_escape/BusEscapeLevelDataSc.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace BusEscape {

class PuzzleLevel;
class PuzzleLevelManager;

class BusEscapeManager : public Singleton<BusEscapeManager>, public ILevel, public ILevelStatus {
public:
    static constexpr float kResultDelay = 2.0f;
    static constexpr float kSuccessShowDelay = 0.7f;
    static constexpr float kFailShowDelay = 1.0f;
    static inline const std::string kLevelName = "Bus";

    engine::Ref<engine::Camera> Cam;
    std::vector<BusEscapeLevelDataSc> LevelData;
    int32_t moddedLevelID = 0;
    engine::Ref<PuzzleLevelManager> puzzleLevelManager;
    bool isFirstLevelTutorial = false;
    bool canIClick = true;
    float carSpeed = 8.0f;

    int32_t ModdedLevelID() const { return moddedLevelID; }
    PuzzleLevelManager* GetPuzzleLevelManager() const { return puzzleLevelManager.Get(); }
    bool IsFirstLevelTutorial() const { return isFirstLevelTutorial; }
    bool CanIClick() const { return canIClick; }
    float CarSpeed() const { return carSpeed; }

    engine::GameObject* levelObj() const override;
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return Cam.Get(); }

    void Init();
    void DeInit();
    int32_t TotalPeopleCount() const;
    // The entry at `levelID`, or null (logged) outside the list.
    const BusEscapeLevelDataSc* GetLevelData(int32_t levelID) const;
    // The board in play, or null.
    PuzzleLevel* CurrentLevel() const;
    void LoseOrWin(bool win);

    // A check has decided: LoseOrWin(win) after the result delay, unless a result was already
    // scheduled this play (then dropped with a log line). True when accepted.
    bool ScheduleResult(bool win);
    bool ResultScheduled() const { return resultScheduled_; }

    std::string LevelStatusLine() const override;

private:
    bool resultScheduled_ = false;
    bool lastWasWin_ = false;
    bool reported_ = false;
    void SendLevelEvent(bool isStart, int32_t missionIndex, const std::string& result) const;
};

}  // namespace BusEscape
