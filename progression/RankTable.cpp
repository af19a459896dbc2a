/*
 * Loads the rank table and checks its contents. Load turns a failed read into an empty table,
 * while Problems walks the ranks and their gifts and gathers findings instead of stopping at the
 * first. Load does not call Problems, so a caller that wants the check has to run it.
 */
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
        // Equal thresholds are reported too: after a rank at 100, the values 90 and 100 fail and
        // 101 passes.
        if (i > 0 && rank.xpToActivate <= rankData[i - 1].xpToActivate)
            problems.push_back(fmt::format("rank {}'s threshold does not rise", i));
        for (size_t g = 0; g < rank.gifts.size(); ++g) {
            const RankManager::Gift& gift = rank.gifts[g];
            const int32_t type = static_cast<int32_t>(gift.giftType);
            if (type < 0 || type > static_cast<int32_t>(RankRoadEnums::GiftType::SkinCar)) {
                problems.push_back(fmt::format("rank {} gift {} has the unknown type {}", i, g, type));
                // The checks below must not see an unknown type: type 5 would become tab 3, past
                // the end of the three-entry kSkinTabItems.
                continue;
            }
            if (type < static_cast<int32_t>(RankRoadEnums::GiftType::SkinChar)) {
                // Zero is refused for gold and diamonds only; for a skin it is the valid index of
                // a tab's first item.
                if (gift.amount <= 0) problems.push_back(fmt::format("rank {} gift {} gives nothing", i, g));
                continue;
            }
            // Type 3 gives tab 1, whose 10 items allow the indexes 0 to 9.
            const size_t tab = static_cast<size_t>(type - static_cast<int32_t>(RankRoadEnums::GiftType::SkinChar));
            if (gift.amount < 0 || gift.amount >= kSkinTabItems[tab])
                problems.push_back(fmt::format("rank {} gift {} names skin {} outside tab {}'s {} items", i, g,
                                               gift.amount, tab, kSkinTabItems[tab]));
            if (gift.skinIcon.empty()) problems.push_back(fmt::format("rank {} gift {} lacks a skin picture", i, g));
        }
    }
    return problems;
}
