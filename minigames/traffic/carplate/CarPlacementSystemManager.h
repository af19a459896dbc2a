#pragma once
// Sends the car-plate traffic from the reserve onto the road ahead of the patrol car, all at the
// start and then one send at a random interval.
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace CarPlateCheck {
class SelectableCar;
}

class CarPlacementSystemManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static CarPlacementSystemManager* Instance();

    std::vector<engine::Ref<CarPlateCheck::SelectableCar>> selectableCars;
    float randomTimerMin = 1.5f;
    float randomTimerMax = 3.0f;
    float carStartForwardStep = 25.0f;
    float carStepAmountMin = 8.0f;
    float carStepAmountMax = 14.0f;
    float timeCounter = 0.0f;
    float selectedTime = 0.0f;
    float currentForwardStepCount = 0.0f;
    bool isActive = false;

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    void SendCar();
    void SetMovementCars(bool active);

private:
    static inline engine::Ref<CarPlacementSystemManager> instance_;
};
