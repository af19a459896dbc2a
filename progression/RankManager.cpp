#include "progression/RankManager.h"

#include <algorithm>

#include "core/runtime/ZeltaLogger.h"
#include "engine/runtime/Errors.h"
#include "persistence/DataModel.h"

namespace {

using ZeltaSDK::DataModel;

const RankManager::RankData& At(const std::vector<RankManager::RankData>& ranks, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(ranks.size()))
        throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    return ranks[static_cast<size_t>(index)];
}

}  // namespace

const RankManager::RankData& RankManager::CurrentRank() const { return At(rankData, DataModel::RankIndex().Value()); }

const RankManager::RankData& RankManager::OldRank() const {
    return At(rankData, std::max(DataModel::RankIndex().Value() - 1, 0));
}

void RankManager::SetRankIndex() {
    const int64_t xp = DataModel::XP().Value();
    int32_t index = 0;
    for (size_t i = 0; i < rankData.size(); ++i)
        if (xp >= rankData[i].xpToActivate) index = static_cast<int32_t>(i);
    DataModel::RankIndex().SetValue(index);
}

void RankManager::ReduceRank() {
    if (rankData.empty()) {
        Zelta::Utils::ZeltaLogger::LogError("RankManager: the rank table is empty; nothing to demote.", this);
        return;
    }
    // A stored index outside the table is taken as the nearest rank.
    const int32_t stored = DataModel::RankIndex().Value();
    const int32_t left = std::clamp(stored, 0, static_cast<int32_t>(rankData.size()) - 1);
    if (left != stored) DataModel::RankIndex().SetValue(left);
    DataModel::XP().SetValue(OldRank().xpToActivate);
    const ZeltaSDK::Array<bool>& given = DataModel::RankGiftVerilenler().Value();
    if (given && left < static_cast<int32_t>(given->size())) (*given)[static_cast<size_t>(left)] = false;
    SetRankIndex();
}

void RankManager::GiveRankGifts(bool) {}
