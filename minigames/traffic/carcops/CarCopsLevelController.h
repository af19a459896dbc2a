/*
 * Holds what a level expects of the player's checks: the photo, plate and baggage answers are read
 * straight from levelData through getters, and init and reset go on to the car.
 */
#pragma once
// One car-cops level: its data, whether the right decision is an arrest, and its car.
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carcops/CarCopsDataSO.h"

namespace engine {
class Transform;
}

namespace CarCops {

class CarCopsCarController;

class CarCopsLevelController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    CarCopsDataSO levelData;
    // Copied from the content on its own, not worked out from the match and warning flags.
    bool isCriminal = false;
    engine::Ref<CarCopsCarController> levelCar;
    engine::Ref<engine::Transform> rightHandRef;

    bool GetProfileMatch() const { return levelData.isFaceMatching; }
    bool GetPlateMatch() const { return levelData.isPlateMatching; }
    bool GetBaggageWarning() const { return levelData.isBaggageWarning; }
    bool GetIDMatch() const { return idMatch; }

    void OnLevelInit() override;
    void OnLevelReset() override;

private:
    bool idMatch = false;
};

}  // namespace CarCops
