#pragma once
// The car-plate levels as the designers write them (content/CarPlate/Levels.json): the variants with
// their drivers, the road variants by piece count, and the traffic.
#include <cstdint>
#include <string>
#include <vector>

struct CarPlateDriverData {
    int32_t status = 0;  // CarPlateCharDataStatus
    std::string face;
    std::string plate;
    int32_t talkId = 0;
    std::vector<int32_t> rowIds;
    bool isWanted = false;
    int32_t wantedPersonID = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("status", &CarPlateDriverData::status);
        field("face", &CarPlateDriverData::face);
        field("plate", &CarPlateDriverData::plate);
        field("talkId", &CarPlateDriverData::talkId);
        field("rowIds", &CarPlateDriverData::rowIds);
        field("isWanted", &CarPlateDriverData::isWanted);
        field("wantedPersonID", &CarPlateDriverData::wantedPersonID);
    }
};

struct CarPlateVariantData {
    std::vector<CarPlateDriverData> drivers;

    template <class F>
    static void JsonFields(F& field) {
        field("drivers", &CarPlateVariantData::drivers);
    }
};

struct CarPlateContent {
    static constexpr const char* kResource = "CarPlate/Levels";

    std::vector<CarPlateVariantData> variants;
    std::vector<int32_t> roadPieces;
    int32_t trafficCars = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("variants", &CarPlateContent::variants);
        field("roadPieces", &CarPlateContent::roadPieces);
        field("trafficCars", &CarPlateContent::trafficCars);
    }

    // The shipped levels; empty (with an error log) when the resource is missing or unreadable.
    static CarPlateContent Load();
    // Every broken invariant as a sentence; empty when the content is sound.
    std::vector<std::string> Problems() const;
};
