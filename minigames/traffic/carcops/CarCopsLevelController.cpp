/*
 * Passes level init and reset on to the level's car, and does nothing when no car is set.
 */
#include "minigames/traffic/carcops/CarCopsLevelController.h"

#include "minigames/traffic/carcops/CarCopsCarController.h"

namespace CarCops {

void CarCopsLevelController::OnLevelInit() {
    if (levelCar) levelCar->OnLevelInit();
}

void CarCopsLevelController::OnLevelReset() {
    if (levelCar) levelCar->OnLevelReset();
}

}  // namespace CarCops
