#pragma once
// A driver's standing on the car-plate card: innocent, or one of two kinds of offender.
#include <cstdint>

enum class CarPlateCharDataStatus : int32_t {
    SAFE = 0,
    Orange = 1,
    Red = 2,
};
