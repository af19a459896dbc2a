#pragma once
// One driver of a car-plate level: the figure met at the roadside and the card read from the plate.
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "minigames/traffic/carplate/CarPlaceCharData.h"

struct SelectableLicenceChar {
    engine::Ref<engine::Transform> selectedChar;
    CarPlaceCharData carPlaceCharData;
};
