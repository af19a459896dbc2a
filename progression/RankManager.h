#pragma once
// The rank table of the rank road. For now what the analytics read: the ranks with their names and
// experience thresholds, and the current rank at the persisted RankIndex. The rank road itself
// (gifts, demotion, the rank name text) comes with the progression features.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"

class RankManager : public Singleton<RankManager> {
public:
    class RankData {
    public:
        std::string name;  // "Officer I"
        int32_t xpToActivate = 0;
    };

    // Editor-set, lowest rank first.
    std::vector<RankData> rankData;

    // The rank at DataModel.RankIndex; engine::IndexOutOfRange when the table has no such rank.
    const RankData& CurrentRank() const;
};
