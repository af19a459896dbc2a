/*
 * Hands out the bays in list order and marks a bay as reserved at once, so that a second car on
 * its way is not given the same one.
 */
#include "minigames/chase/bus_escape/ParkAreaManager.h"

#include "minigames/chase/bus_escape/PuzzleCar.h"

namespace BusEscape {

ParkArea* ParkAreaManager::GetArea() {
    for (ParkArea& bay : parkAreas)
        if (!bay.isFull && !bay.isFulling) {
            bay.isFulling = true;
            return &bay;
        }
    return nullptr;
}

bool ParkAreaManager::ClickAvaiable() const {
    for (const ParkArea& bay : parkAreas)
        if (!bay.isFull && !bay.isFulling) return true;
    return false;
}

void ParkAreaManager::Reset() {
    for (ParkArea& bay : parkAreas) {
        bay.Car = {};
        bay.isFull = false;
        bay.isFulling = false;
    }
}

// The id is used as an index into parkAreas. PuzzleCar passes a bay's AreaID, so that has to match
// the bay's position.
ParkArea* ParkAreaManager::AreaAt(int32_t areaID) {
    if (areaID < 0 || static_cast<size_t>(areaID) >= parkAreas.size()) return nullptr;
    return &parkAreas[static_cast<size_t>(areaID)];
}

}  // namespace BusEscape
