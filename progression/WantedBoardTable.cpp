/*
 * Loads the wanted board from its JSON resource and lists in plain text where the data breaks
 * rules the poster code depends on.
 */
#include "progression/WantedBoardTable.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"
#include "progression/WantedPosterSystem.h"

WantedBoardTable WantedBoardTable::Load() {
    return engine::LoadJsonResource<WantedBoardTable>(kResource, "WantedPosterSystem").value_or(WantedBoardTable{});
}

// Gathers every problem it tests for instead of stopping at the first, and changes nothing.
std::vector<std::string> WantedBoardTable::Problems() const {
    std::vector<std::string> problems;
    // With eight entries, OnClaimObject would turn person 8 away while IsBoardComplete still
    // waited for that person's claim.
    if (wantedPeoples.size() != static_cast<size_t>(WantedPosterSystem::kPersonCount))
        problems.push_back(fmt::format("{} wanted persons instead of {}", wantedPeoples.size(),
                                       WantedPosterSystem::kPersonCount));
    if (wantedLocalizedID <= 0 || rewardLocalizedID <= 0) problems.push_back("a poster caption has no text id");
    for (size_t j = 0; j < wantedPeoples.size(); ++j) {
        const WantedPerson& person = wantedPeoples[j];
        // The board reads a person's state at dataID and pays the entry at the poster's index.
        if (person.dataID != static_cast<int32_t>(j))
            problems.push_back(fmt::format("wanted person {} has dataID {}", j, person.dataID));
        if (person.personName.empty() || person.personSprite.empty())
            problems.push_back(fmt::format("wanted person {} lacks a name or picture", j));
        // Without an id, ShownName falls back to personName, which stays the same in every
        // language.
        if (person.personNameID <= 0) problems.push_back(fmt::format("wanted person {} has no name text id", j));
        if (person.personCapturedMoney <= 0) problems.push_back(fmt::format("wanted person {} pays nothing", j));
    }
    return problems;
}
