/*
 * Opens and closes a board and leads the player through the first taps. A car's Tap asks
 * CheckTutorial while isFirstLevelTutorial is set; touchCounter counts the accepted taps and, for
 * the first four, is also the id of the car expected next.
 */
#include "minigames/chase/bus_escape/PuzzleLevel.h"

#include "engine/objects/GameObject.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/BusEscapeUIManager.h"
#include "minigames/chase/bus_escape/CarManager.h"
#include "minigames/chase/bus_escape/LineManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"

namespace BusEscape {

bool PuzzleLevel::CheckTutorial(int32_t carID) {
    static constexpr int32_t kLedTaps = 4;
    // At 0 a tap on car 2 is refused and changes nothing, while car 0 raises the counter to 1 and
    // shows hint 1. With four hints, car 3 raises it to 4, no hint is left and the tutorial flag
    // is cleared.
    if (touchCounter < kLedTaps && carID != touchCounter) return false;
    if (touchCounter == 0)
        if (BusEscapeUIManager* ui = BusEscapeUIManager::instance()) ui->ChangeTutorial(false);
    ++touchCounter;
    for (const auto& hint : Tutorials)
        if (engine::GameObject* h = hint.Get()) h->SetActive(false);
    if (static_cast<size_t>(touchCounter) < Tutorials.size()) {
        if (engine::GameObject* next = Tutorials[static_cast<size_t>(touchCounter)].Get()) next->SetActive(true);
    } else if (BusEscapeManager* manager = BusEscapeManager::instance()) {
        manager->isFirstLevelTutorial = false;
    }
    return true;
}

void PuzzleLevel::Init() {
    if (CarManager* cars = carManager.Get()) cars->Init();
}

void PuzzleLevel::DeInit() {
    if (ParkAreaManager* bays = parkAreaManager.Get()) bays->Reset();
    // The line goes before the cars, so its boarding steps are stopped before the cars are
    // disabled and pooled.
    if (LineManager* line = lineManager.Get()) line->Reset();
    if (CarManager* cars = carManager.Get()) cars->Reset();
}

int32_t PuzzleLevel::ShownHint() const {
    for (size_t i = 0; i < Tutorials.size(); ++i)
        if (const engine::GameObject* h = Tutorials[i].Get(); h && h->activeSelf()) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace BusEscape
