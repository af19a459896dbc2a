#include "minigames/chase/bus_escape/TransferController.h"

#include "engine/log/Log.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/LineManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"

namespace BusEscape {

void TransferController::CheckPeople(PuzzleCar& Car) {
    LineManager* line = lineManager.Get();
    const PuzzleMan* front = line ? line->FirstPeople() : nullptr;
    if (!front) return;
    const PuzzleColorType color = front->puzzleColorType;
    if (Car.carFeatures.colorType == color && Car.HasFreeSeat()) {
        line->GivePeople(Car);
        return;
    }
    if (ParkAreaManager* bays = parkAreaManager.Get())
        for (ParkArea& bay : bays->parkAreas) {
            PuzzleCar* parked = bay.Car.Get();
            // A free bay lets the player move another car.
            if (!parked) return;
            if (parked->carFeatures.colorType == color && parked->HasFreeSeat()) {
                line->GivePeople(*parked);
                return;
            }
        }
    // Every bay holds a car that cannot take the front passenger, a full one waiting to leave included.
    engine::Debug::Log("Lose", this);
    if (BusEscapeManager* manager = BusEscapeManager::instance()) manager->ScheduleResult(false);
}

}  // namespace BusEscape
