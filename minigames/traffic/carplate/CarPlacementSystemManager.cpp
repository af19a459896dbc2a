/*
 * Sends reserve cars out in waves: one at OnLevelInit, then another each time a random interval
 * has run out, until SetMovementCars(false) or a reset stops the clock.
 */
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"

#include "core/timers/MHelper.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "minigames/traffic/carplate/SelectableCar.h"

CarPlacementSystemManager* CarPlacementSystemManager::Instance() { return instance_.Get(); }

void CarPlacementSystemManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

void CarPlacementSystemManager::OnLevelInit() {
    // The first manager to init keeps the slot; OnDestroy frees it only for its holder.
    if (!instance_) instance_ = engine::Ref<CarPlacementSystemManager>(this);
    for (auto& car : selectableCars)
        if (car) car->OnLevelInit();
    MHelper::ShuffleArray(selectableCars);
    currentForwardStepCount = carStartForwardStep;
    // Comes after the shuffle and the step reset, as it uses both.
    SendCar();
    timeCounter = 0.0f;
    selectedTime = engine::Random::Range(randomTimerMin, randomTimerMax);
    isActive = true;
}

void CarPlacementSystemManager::SendCar() {
    for (auto& car : selectableCars) {
        if (!car || !car->isOnReserve) continue;
        car->SendCar(currentForwardStepCount);
        // Spreads the cars out, and isn't wound back between waves: from 10, steps of 2 and 3 put
        // three cars at 10, 12 and 15.
        currentForwardStepCount += engine::Random::Range(carStepAmountMin, carStepAmountMax);
    }
}

void CarPlacementSystemManager::Update() {
    if (!isActive) return;
    timeCounter += engine::Time::deltaTime();
    if (timeCounter >= selectedTime) {
        timeCounter = 0.0f;
        selectedTime = engine::Random::Range(randomTimerMin, randomTimerMax);
        SendCar();
    }
}

void CarPlacementSystemManager::SetMovementCars(bool active) {
    isActive = active;
    for (auto& car : selectableCars)
        if (car) car->isActive = active;
}

void CarPlacementSystemManager::OnLevelReset() {
    isActive = false;
    for (auto& car : selectableCars)
        if (car) car->OnLevelReset();
}
