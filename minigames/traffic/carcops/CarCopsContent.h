#pragma once
// The car-cops levels as the designers write them (content/CarCops/Levels.json): each level's data
// asset, whether its driver is a criminal, and how many bags its trunk holds.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/traffic/carcops/CarCopsDataSO.h"

namespace CarCops {

struct CarCopsLevelContent {
    bool isCriminal = false;
    int32_t baggageCount = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("charName", &CarCopsLevelContent::Name);
        field("characterFace", &CarCopsLevelContent::Face);
        field("isFaceMatching", &CarCopsLevelContent::FaceMatching);
        field("speechLocalizationID", &CarCopsLevelContent::Speech);
        field("carPlate", &CarCopsLevelContent::Plate);
        field("isPlateMatching", &CarCopsLevelContent::PlateMatching);
        field("isBaggageWarning", &CarCopsLevelContent::BaggageWarning);
        field("isCriminal", &CarCopsLevelContent::isCriminal);
        field("baggageCount", &CarCopsLevelContent::baggageCount);
    }

    // Flat fields the loader binds; Data() gathers them into the asset.
    std::string Name;
    std::string Face;
    bool FaceMatching = true;
    int32_t Speech = 0;
    std::string Plate;
    bool PlateMatching = true;
    bool BaggageWarning = false;

    CarCopsDataSO Data() const {
        CarCopsDataSO d;
        d.charName = Name;
        d.characterFace = Face;
        d.isFaceMatching = FaceMatching;
        d.speechLocalizationID = Speech;
        d.carPlate = Plate;
        d.isPlateMatching = PlateMatching;
        d.isBaggageWarning = BaggageWarning;
        return d;
    }
};

struct CarCopsContent {
    static constexpr const char* kResource = "CarCops/Levels";

    std::vector<CarCopsLevelContent> levels;

    template <class F>
    static void JsonFields(F& field) {
        field("levels", &CarCopsContent::levels);
    }

    static CarCopsContent Load();
    // Every broken invariant as a sentence; empty when the content is sound.
    std::vector<std::string> Problems() const;
};

}  // namespace CarCops
