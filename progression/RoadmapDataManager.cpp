/*
 * Gathers the XP bar's numbers from the saved rank, the experience count and the rank table.
 */
#include "progression/RoadmapDataManager.h"

#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"

int32_t RoadmapDataManager::CurrentIndex() const { return ZeltaSDK::DataModel::RankIndex().Value(); }

int32_t RoadmapDataManager::CurrentData() const { return ResourceManager::GetExperienceCount(); }

int32_t RoadmapDataManager::TargetData() const { return TargetOf(rankManager.Get()); }

int32_t RoadmapDataManager::TargetOf(const RankManager* ranks) {
    // A caller without a table falls back to the global one; an empty table gives 0 before
    // NextRank is asked.
    if (!ranks) ranks = RankManager::instance();
    if (!ranks || ranks->rankData.empty()) return 0;
    return ranks->NextRank().xpToActivate;
}
