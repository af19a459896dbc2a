/*
 * Reads the level content from its JSON resource and checks it for broken rules. A failed load
 * yields default content instead of an error, and Problems then reports three things for it: no
 * variants, no road variants, and too few traffic cars, since 0 is not more than 0. Problems
 * gathers everything it finds rather than stopping at the first.
 */
#include "minigames/traffic/carplate/CarPlateContent.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"

CarPlateContent CarPlateContent::Load() {
    return engine::LoadJsonResource<CarPlateContent>(kResource, "CarPlate").value_or(CarPlateContent{});
}

std::vector<std::string> CarPlateContent::Problems() const {
    std::vector<std::string> problems;
    if (variants.empty()) problems.push_back("there are no level variants");
    // Largest driver count of any variant, kept for the traffic check after the loop.
    size_t most = 0;
    for (size_t v = 0; v < variants.size(); ++v) {
        const auto& drivers = variants[v].drivers;
        most = std::max(most, drivers.size());
        if (drivers.empty()) problems.push_back(fmt::format("variant {} has no driver", v));
        for (size_t i = 0; i < drivers.size(); ++i) {
            const CarPlateDriverData& d = drivers[i];
            // The accepted range matches the values of CarPlateCharDataStatus, 0 to 2.
            if (d.status < 0 || d.status > 2) problems.push_back(fmt::format("variant {} driver {} has status {}", v, i, d.status));
            if (d.talkId <= 0) problems.push_back(fmt::format("variant {} driver {} has no line", v, i));
            if (d.rowIds.empty() || d.rowIds.size() > 3)
                problems.push_back(fmt::format("variant {} driver {} needs one to three card rows", v, i));
            if (d.plate.empty()) problems.push_back(fmt::format("variant {} driver {} has no plate", v, i));
        }
    }
    if (roadPieces.empty()) problems.push_back("there are no road variants");
    for (size_t r = 0; r < roadPieces.size(); ++r)
        if (roadPieces[r] < 1) problems.push_back(fmt::format("road variant {} has no piece", r));
    // Strictly more is required: if the fullest variant has 4 drivers, 4 traffic cars fail and 5
    // pass.
    if (static_cast<size_t>(trafficCars) <= most) problems.push_back("there must be more traffic cars than drivers");
    return problems;
}
