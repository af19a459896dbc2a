#pragma once
// What a mission of an operation list asks before it can be played: a rank reached, or gold or
// diamonds to pay. A negative amount means free. Both lists share it (BombUIManager::MissionNeed and
// ShooterUIManager::MissionNeed name this record).
#include <cstdint>
#include <cstddef>
#include <vector>

class MissionNeed {
public:
    enum class NeedType : int32_t { Rank = 0, Gold = 1, Diamond = 2 };

    NeedType needType = NeedType::Rank;
    int32_t amount = 0;

    // The paid table, entry k the need of mission index k: two missions per rank 0..12, then 100,
    // 200 and 500 gold, then 1 to 10 diamonds.
    static std::vector<MissionNeed> PaidTable();
    // The free table: one free gold need.
    static std::vector<MissionNeed> FreeTable();
    // Entry k, or the last entry past the end (and a free need for an empty table).
    static MissionNeed At(const std::vector<MissionNeed>& table, int32_t k);
    // Whether the balances meet it.
    bool IsMet(int32_t rankIndex, int32_t gold, int32_t diamonds) const;
};
