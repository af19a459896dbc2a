/*
 * Recycles the cars through a queue and keeps two lanes supplied. ResetController shuffles the
 * cars and launches two; after that each arriving car calls EnQueueCarFromQueue, which parks it
 * and launches the next. The launch counter's parity picks both the lane and the slot: even goes
 * to lane 0 and carA, odd to lane 1 and carB. Once isPulledOver is set, cars are still parked but
 * none is launched until the next reset.
 */
#include "minigames/traffic/pullover/PullOverCarController.h"

#include <algorithm>

#include "core/utils/HelperGeneral.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/traffic/pullover/Driver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/RoleDistributor.h"

void PullOverCarController::ResetController() {
    currentPositionNo = 0;
    // Must be cleared before SetQueue, whose two launches would otherwise return at once.
    isPulledOver = false;
    for (auto& car : carArray)
        if (car) car->gameObject().SetActive(false);
    SetQueue();
}

void PullOverCarController::SetQueue() {
    carQueue.clear();
    ZeltaSDK::Helper::ShuffleArray(carArray);
    // The controller's child count caps the queue: with 6 cars and 4 children, only the first 4
    // after the shuffle take part.
    const size_t n = std::min(carArray.size(), gameObject().childCount());
    for (size_t i = 0; i < n; ++i) carQueue.push_back(carArray[i]);
    DeQueueCarFromQueue();
    DeQueueCarFromQueue();
}

void PullOverCarController::DeQueueCarFromQueue() {
    if (carQueue.empty() || isPulledOver) return;
    engine::Ref<PullOverCar> car = carQueue.front();
    carQueue.pop_front();
    if (!car) {
        // One more when that car was destroyed.
        if (carQueue.empty()) return;
        car = carQueue.front();
        carQueue.pop_front();
        if (!car) return;
    }
    // ActivateCar ignores a car whose object is inactive, so this has to come first.
    car->gameObject().SetActive(true);

    Levels::PullOver::Driver* driver = driverManager ? driverManager->GetRandomDriverRole() : nullptr;
    // After 40 redraws a previously selected driver is accepted, so a pool where all are flagged
    // cannot loop forever.
    for (int i = 0; i < kRedraws && driver && driver->GetIsSelectedPreviously(); ++i)
        driver = driverManager->GetRandomDriverRole();
    if (!driver) {
        engine::Debug::LogError("[PullOver] the day's pool gave no driver; the car stays parked", this);
        carQueue.push_back(car);
        car->gameObject().SetActive(false);
        return;
    }

    const size_t lane = static_cast<size_t>(currentPositionNo % 2);
    const auto& speeds = driver->GetSpeeds();
    // Speeds of {40, 50} give 40 to 49.
    const int32_t speed = engine::Random::Range(speeds[0], speeds[1]);
    car->ActivateCar(carStartPositions[lane], carEndPositions[lane], speed, driver);
    (currentPositionNo % 2 == 0 ? carA : carB) = car;
    currentPositionNo += 1;
}

void PullOverCarController::EnQueueCarFromQueue(PullOverCar* car) {
    if (!car) return;
    carQueue.push_back(engine::Ref<PullOverCar>(car));
    car->DeActivateCar();
    car->gameObject().SetActive(false);
    // The parked car is already at the back of the queue, so if no other car is waiting it is
    // launched again itself.
    DeQueueCarFromQueue();
}

void PullOverCarController::StopAllCars() {
    // Set before the cars are parked, because each EnQueueCarFromQueue would otherwise send out a
    // replacement.
    isPulledOver = true;
    if (carA) EnQueueCarFromQueue(carA.Get());
    if (carB) EnQueueCarFromQueue(carB.Get());
}

// Freezes the last car launched in each lane where it stands; ActivateCars lets it go on with its
// elapsed time kept.
void PullOverCarController::StopActiveCars() {
    if (carA) carA->isSpikeOn = true;
    if (carB) carB->isSpikeOn = true;
}

void PullOverCarController::ActivateCars() {
    if (carA) carA->isSpikeOn = false;
    if (carB) carB->isSpikeOn = false;
}
