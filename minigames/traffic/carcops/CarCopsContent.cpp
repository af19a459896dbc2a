/*
 * Loads the car-cops levels from their JSON resource and checks them for contradictions,
 * describing what it finds without changing or dropping a level.
 */
#include "minigames/traffic/carcops/CarCopsContent.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"

namespace CarCops {

CarCopsContent CarCopsContent::Load() {
    // A failed load gives empty content, which Problems then reports as having no levels.
    return engine::LoadJsonResource<CarCopsContent>(kResource, "CarCops").value_or(CarCopsContent{});
}

std::vector<std::string> CarCopsContent::Problems() const {
    std::vector<std::string> problems;
    if (levels.empty()) problems.push_back("there are no levels");
    for (size_t i = 0; i < levels.size(); ++i) {
        const CarCopsLevelContent& l = levels[i];
        // A driver must be criminal exactly when at least one check fails. An innocent driver with
        // a wrong plate is reported; the word "one" also covers two or three failures.
        const bool failsACheck = !l.FaceMatching || !l.PlateMatching || l.BaggageWarning;
        if (failsACheck != l.isCriminal)
            problems.push_back(fmt::format("level {} is {} but {} of its checks fails", i,
                                           l.isCriminal ? "criminal" : "innocent", failsACheck ? "one" : "none"));
        if (l.Speech <= 0) problems.push_back(fmt::format("level {} has no line", i));
        if (l.baggageCount < 0) problems.push_back(fmt::format("level {} has a negative baggage count", i));
        if (l.Name.empty() || l.Plate.empty()) problems.push_back(fmt::format("level {} lacks a name or plate", i));
    }
    return problems;
}

}  // namespace CarCops
