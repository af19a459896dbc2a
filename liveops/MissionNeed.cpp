/*
 * Lays out what each mission costs and tests a player's balances against it. A caller picks an
 * entry with At, which accepts any index, and asks IsMet about it.
 */
#include "liveops/MissionNeed.h"

std::vector<MissionNeed> MissionNeed::PaidTable() {
    std::vector<MissionNeed> table;
    // Ranks fill entries 0 to 25, so entry 5 asks rank 2. Gold follows at 26 to 28 and diamonds at
    // 29 to 38.
    for (int32_t r = 0; r <= 12; ++r) {
        table.push_back({NeedType::Rank, r});
        table.push_back({NeedType::Rank, r});
    }
    for (int32_t gold : {100, 200, 500}) table.push_back({NeedType::Gold, gold});
    for (int32_t j = 0; j < 10; ++j) table.push_back({NeedType::Diamond, j + 1});
    return table;
}

std::vector<MissionNeed> MissionNeed::FreeTable() { return {{NeedType::Gold, -1}}; }

// A negative index reads the first entry.
MissionNeed MissionNeed::At(const std::vector<MissionNeed>& table, int32_t k) {
    if (table.empty()) return {NeedType::Gold, -1};
    if (k < 0) k = 0;
    if (static_cast<size_t>(k) < table.size()) return table[static_cast<size_t>(k)];
    return table.back();
}

bool MissionNeed::IsMet(int32_t rankIndex, int32_t gold, int32_t diamonds) const {
    switch (needType) {
        case NeedType::Rank:
            return rankIndex >= amount;
        case NeedType::Gold:
            return gold >= amount;
        case NeedType::Diamond:
            return diamonds >= amount;
    }
    return false;
}
