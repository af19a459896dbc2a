/*
 * Loads the border level from its JSON resource and lists what would keep it from being played.
 * Load hands back a default level when the resource gives nothing, and Problems turns every failed
 * check into a readable line, so an empty list means that no check failed. Nothing is repaired
 * here; acting on the list is left to the caller. The limits of the dog's walk come from
 * DogRotater, so those checks follow its constants.
 */
#include "minigames/checkpoint/border/BorderContent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"
#include "minigames/checkpoint/border/DogRotater.h"

namespace Border {

// The result is compared with item.toolType in Problems, so both must keep the same numbering. The
// match is exact and case-sensitive: "prybar" gives 0, "Prybar" gives -1.
int32_t MechanicTool(const std::string& mechanic) {
    if (mechanic == "seat") return 2;
    if (mechanic == "gear" || mechanic == "prybar") return 0;
    if (mechanic == "grinder") return 1;
    return -1;
}

BorderContent BorderContent::Load() {
    // The default level has no stages and no suspects, so after a failed load Problems reports at
    // least those two.
    return engine::LoadJsonResource<BorderContent>(kResource, "BorderCheck").value_or(BorderContent{});
}

// Gathers all problems instead of stopping at the first, so a later check must cope with values
// that an earlier one has already reported.
std::vector<std::string> BorderContent::Problems() const {
    // Exclusive upper bounds: kSearchTools = 4 allows 0 to 3. The car type limit of 7 is repeated
    // as a plain number in BorderScene's Build and must change with it.
    constexpr int32_t kCarTypes = 7, kHidePoints = 11, kItemTypes = 9, kToolTypes = 3, kSearchTools = 4;
    std::vector<std::string> problems;
    if (stages.empty()) problems.push_back("there is no check stage");
    if (cards < 1) problems.push_back("a car shows no card");
    if (static_cast<int32_t>(positiveLocalID.size()) < cards || static_cast<int32_t>(negativeLocalID.size()) < cards)
        problems.push_back(fmt::format("fewer card texts than the {} cards", cards));
    auto hasCar = [&](int32_t type) {
        return std::any_of(cars.begin(), cars.end(), [&](const BorderCarContent& c) { return c.aracTipi == type; });
    };
    auto hasStage = [&](int32_t type) {
        return std::any_of(stages.begin(), stages.end(), [&](const CheckStageContent& s) { return s.aracTipi == type; });
    };
    for (const auto& car : cars)
        if (car.aracTipi < 0 || car.aracTipi >= kCarTypes) problems.push_back(fmt::format("a car of the unknown type {}", car.aracTipi));
    if (suspects < 1) problems.push_back("there is no suspect model");
    const float start = DogRotater::CyclePosition(DogRotater::kStartDistance);
    for (const auto& stage : stages) {
        const std::string& n = stage.name;
        if (stage.aracTipi < 0 || stage.aracTipi >= kCarTypes) problems.push_back(fmt::format("{}: unknown car type", n));
        if (!hasCar(stage.aracTipi)) problems.push_back(fmt::format("{}: no model of its car", n));
        if (stage.hidePoint < 0 || stage.hidePoint >= kHidePoints) problems.push_back(fmt::format("{}: unknown hiding place", n));
        if (stage.item.itemType < 0 || stage.item.itemType >= kItemTypes) problems.push_back(fmt::format("{}: unknown find", n));
        if (stage.item.toolType < 0 || stage.item.toolType >= kToolTypes) problems.push_back(fmt::format("{}: unknown stage tool", n));
        if (stage.searchTools.empty()) problems.push_back(fmt::format("{}: no tool finds its hiding place", n));
        for (int32_t tool : stage.searchTools)
            if (tool < 0 || tool >= kSearchTools) problems.push_back(fmt::format("{}: unknown search tool {}", n, tool));
        if (stage.item.dogStopPoint < 0.0f || stage.item.dogStopPoint >= DogRotater::kCycle)
            problems.push_back(fmt::format("{}: the find lies off the walk's cycle", n));
        if (std::fabs(stage.item.dogStopPoint - start) <= DogRotater::kFindWindow)
            problems.push_back(fmt::format("{}: the find lies where the walk starts", n));
        for (const auto* v : {&stage.item.glowOrbPosition, &stage.item.camAngle, &stage.item.camPosition})
            if (v->size() != 3) problems.push_back(fmt::format("{}: a vector without three values", n));
        if (carQuota < 1 || carQuota > static_cast<int32_t>(stage.gelenAraclar.size()))
            problems.push_back(fmt::format("{}: a quota of {} with {} cars in the queue", n, carQuota, stage.gelenAraclar.size()));
        // The clamp keeps the iterator inside the queue even when the quota was just reported as
        // wrong. With a quota of 3 and five cars queued, only the first three are searched, so a
        // suspect car in fourth place is reported.
        const auto played = stage.gelenAraclar.begin() +
                            std::clamp<std::ptrdiff_t>(carQuota, 0, static_cast<std::ptrdiff_t>(stage.gelenAraclar.size()));
        if (std::find(stage.gelenAraclar.begin(), played, stage.aracTipi) == played)
            problems.push_back(fmt::format("{}: the suspect car is not among the cars of the quota", n));
        // The stage's tool must be the one its mechanic needs: "grinder" gives 1, so a toolType of
        // 2 is reported.
        const int32_t tool = MechanicTool(stage.mechanic);
        if (tool < 0)
            problems.push_back(fmt::format("{}: unknown mechanic \"{}\"", n, stage.mechanic));
        else if (tool != stage.item.toolType)
            problems.push_back(fmt::format("{}: the {} stage cannot be opened with the tool {}", n, stage.mechanic, stage.item.toolType));
        // A stage without pieces never reaches the analysis panel.
        if (stage.pieces < 1) problems.push_back(fmt::format("{}: no contraband pieces", n));
        if (stage.pieces > iconPool) problems.push_back(fmt::format("{}: {} pieces and {} icons", n, stage.pieces, iconPool));
        if (stage.mechanic == "prybar" && (stage.rotateDirection < 0 || stage.rotateDirection > 2))
            problems.push_back(fmt::format("{}: unknown rocking axis {}", n, stage.rotateDirection));
        // A type that is queued twice and lacks a stage or model is reported twice.
        for (int32_t type : stage.gelenAraclar)
            if (!hasStage(type) || !hasCar(type)) problems.push_back(fmt::format("{}: the queue's car type {} has no stage or model", n, type));
    }
    return problems;
}

}  // namespace Border
