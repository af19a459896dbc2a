#pragma once
// One car-cops level's data: what the ID card says, and which of the three checks fail.
#include <cstdint>
#include <string>

namespace CarCops {

struct CarCopsDataSO {
    std::string charName;
    std::string characterFace;
    bool isFaceMatching = true;
    std::string characterSpeech;
    int32_t speechLocalizationID = 0;
    std::string carPlate;
    bool isPlateMatching = true;
    bool isBaggageWarning = false;
};

}  // namespace CarCops
