#pragma once
// What the car ID card shows for one parked car: photo, plate and three info rows.
#include <string>

#include "minigames/traffic/carticket/BoolString.h"

struct CarIDCardData {
    std::string carPhoto;  // sprite name
    std::string licencePlateNumber;
    BoolString carInfo_1, carInfo_2, carInfo_3;
};
