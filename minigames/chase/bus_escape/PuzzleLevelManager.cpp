/*
 * Switches bus-escape boards on and off and passes setup and teardown to the chosen one. InitLevel
 * gets its index from the caller and DeInitLevel from BusEscapeManager; both look the board up
 * through LevelAt.
 */
#include "minigames/chase/bus_escape/PuzzleLevelManager.h"

#include "engine/objects/GameObject.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/CarManager.h"
#include "minigames/chase/bus_escape/PuzzleLevel.h"

namespace BusEscape {

PuzzleLevel* PuzzleLevelManager::LevelAt(int32_t level) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
    return levels[static_cast<size_t>(level)].Get();
}

void PuzzleLevelManager::DeActivateAllLevel() {
    for (const auto& board : levels)
        if (PuzzleLevel* b = board.Get()) b->gameObject().SetActive(false);
}

void PuzzleLevelManager::InitLevel(int32_t level) {
    DeActivateAllLevel();
    PuzzleLevel* board = LevelAt(level);
    if (!board) return;
    board->gameObject().SetActive(true);
    if (CarManager* cars = board->carManager.Get()) cars->Init();
}

void PuzzleLevelManager::DeInitLevel() {
    const BusEscapeManager* manager = BusEscapeManager::instance();
    if (PuzzleLevel* board = LevelAt(manager ? manager->moddedLevelID : 0)) board->DeInit();
}

}  // namespace BusEscape
