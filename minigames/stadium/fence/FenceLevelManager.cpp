/*
 * Turns a fence level number into its five distances and its milestone rewards. Both wrap the
 * level, so high levels replay the tables, but each wraps by its own row count: distances by 14,
 * rewards by the size of the reward list. GetCurrentLevel and RewardAt read the stored level
 * afresh on each call, so a caller sees a level change at once.
 */
#include "minigames/stadium/fence/FenceLevelManager.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "persistence/DataModel.h"

namespace FenceLevel {

using Zelta::Utils::ZeltaLogger;

namespace {
using ZeltaSDK::DataModel;

// Keeps negatives in range too: with count 14, 15 gives 1 and -1 gives 13. count must be above 0.
int32_t Wrap(int32_t value, int32_t count) { return ((value % count) + count) % count; }

// Row r of the shipped table: its first value times 1 to 5.
int32_t DefaultAt(int32_t row, int32_t slot) {
    static constexpr int32_t kFirst[FenceLevelManager::kLevels] = {50,  100, 125, 150, 200, 250,  400,
                                                                   500, 600, 700, 800, 900, 1000, 10000};
    // row must already be wrapped; row 2 gives 125, 250, 375, 500, 625.
    return kFirst[row] * (slot + 1);
}
}  // namespace

FenceLevelManager::Row FenceLevelManager::RowOf(int32_t level) {
    const int32_t r = Wrap(level, kLevels);
    const auto& rows = DataModel::FenceLevelDatas().Value();
    const auto* stored = rows && static_cast<size_t>(r) < rows->size() ? (*rows)[static_cast<size_t>(r)].get() : nullptr;
    Row row{};
    for (int32_t i = 0; i < kSlots; ++i)
        row[i] = stored && static_cast<size_t>(i) < stored->size() ? (*stored)[static_cast<size_t>(i)] : DefaultAt(r, i);
    return row;
}

FenceLevelManager::Row FenceLevelManager::GetCurrentLevel() { return RowOf(FencePushData::FenceCurrentLevelIndex().Value()); }

std::optional<FenceRewardData> FenceLevelManager::RewardAt(int32_t slot, bool warn) {
    const auto& list = DataModel::FenceRewardsList();
    const int32_t level = FencePushData::FenceCurrentLevelIndex().Value();
    if (list.empty()) {
        if (warn) ZeltaLogger::LogWarning("Fence: the reward list is empty; milestone " + std::to_string(slot) + " pays nothing.");
        return std::nullopt;
    }
    // With 10 reward rows, level 12 pays from row 2 while its distances come from row 12. The
    // empty check above keeps Wrap from dividing by zero.
    const auto& row = list[static_cast<size_t>(Wrap(level, static_cast<int32_t>(list.size())))].fenceRewards;
    if (!row || slot < 0 || static_cast<size_t>(slot) >= row->size()) {
        if (warn) ZeltaLogger::LogWarning("Fence: fence level " + std::to_string(level) + " has no reward for milestone " +
                                std::to_string(slot) + "; it pays nothing.");
        return std::nullopt;
    }
    return (*row)[static_cast<size_t>(slot)];
}

}  // namespace FenceLevel
