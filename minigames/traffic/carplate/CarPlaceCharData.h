#pragma once
// One driver's card: status, the line said at the roadside, face, plate and the info rows.
#include <string>
#include <vector>

#include "minigames/traffic/carplate/CarPlateCharDataStatus.h"

struct CarPlaceCharData {
    CarPlateCharDataStatus carPlateCharDataStatus = CarPlateCharDataStatus::SAFE;
    std::string npcTalk;
    std::string charFace;
    std::string licencePlate;
    std::vector<std::string> charData;

    bool IsOffender() const { return carPlateCharDataStatus != CarPlateCharDataStatus::SAFE; }
};
