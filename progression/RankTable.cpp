#include "progression/RankTable.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"

RankTable RankTable::Load() { return engine::LoadJsonResource<RankTable>(kResource, "Ranks").value_or(RankTable{}); }

std::vector<std::string> RankTable::Problems() const {
    std::vector<std::string> problems;
    if (rankData.size() != kRankCount)
        problems.push_back(fmt::format("{} ranks instead of {}", rankData.size(), kRankCount));
    for (size_t i = 0; i < rankData.size(); ++i) {
        const RankManager::RankData& rank = rankData[i];
        if (rank.name.empty() || rank.icon.empty()) problems.push_back(fmt::format("rank {} lacks a name or badge", i));
        if (rank.localID <= 0) problems.push_back(fmt::format("rank {} has no text id", i));
        if (i == 0 && rank.xpToActivate != 0) problems.push_back("the first rank needs experience");
        if (i > 0 && rank.xpToActivate <= rankData[i - 1].xpToActivate)
            problems.push_back(fmt::format("rank {}'s threshold does not rise", i));
    }
    return problems;
}
