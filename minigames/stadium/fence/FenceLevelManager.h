#pragma once
// Reads the fence level table and the milestone rewards for the stored fence level. A stored table
// that is short (an older save) reads the missing rows and values from the default table; a level
// without a reward row pays nothing.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/objects/Behaviour.h"
#include "persistence/FenceRewardData.h"

namespace FenceLevel {

class FenceLevelManager : public engine::Behaviour {
public:
    static constexpr int32_t kLevels = 14;
    static constexpr int32_t kSlots = 5;  // four milestones, then the end distance
    using Row = std::array<int32_t, kSlots>;

    // The row of FenceCurrentLevelIndex modulo 14.
    static Row GetCurrentLevel();
    static int32_t GetEndDistance() { return GetCurrentLevel()[kSlots - 1]; }
    // Row `level` modulo 14 of the table in force.
    static Row RowOf(int32_t level);
    // Reward `slot` of the stored fence level's row (modulo the list's rows); none, with a warning,
    // when the list has no rows or the row has no such element.
    static std::optional<FenceRewardData> RewardAt(int32_t slot, bool warn = true);
};

}  // namespace FenceLevel
