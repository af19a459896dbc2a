#include "progression/RankManager.h"

#include "engine/runtime/Errors.h"
#include "persistence/DataModel.h"

const RankManager::RankData& RankManager::CurrentRank() const {
    const int32_t index = ZeltaSDK::DataModel::RankIndex().Value();
    if (index < 0 || index >= static_cast<int32_t>(rankData.size()))
        throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    return rankData[static_cast<size_t>(index)];
}
