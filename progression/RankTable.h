#pragma once
// The shipped rank table (content/Ranks/Ranks.json) that the main scene gives its RankManager.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progression/RankManager.h"

struct RankTable {
    static constexpr const char* kResource = "Ranks/Ranks";
    static constexpr size_t kRankCount = 13;  // as many as RankXPs and RankGiftVerilenler hold
    // Items of the inventory tabs a skin gift goes to: officers, dogs, cars.
    static constexpr std::array<int32_t, 3> kSkinTabItems{12, 10, 12};

    std::vector<RankManager::RankData> rankData;

    template <class F>
    static void JsonFields(F& field) {
        field("rankData", &RankTable::rankData);
    }

    // Empty, with a logged error, when the file is missing or unreadable: the game then runs
    // without ranks (the fail panel hides its rank view, demotion logs and does nothing).
    static RankTable Load();
    // Every broken invariant as a sentence; empty when the table is sound.
    std::vector<std::string> Problems() const;
};
