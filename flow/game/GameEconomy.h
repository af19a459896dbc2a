#pragma once
// The economy table of the remote configuration: the success panel's base rewards and the rank
// thresholds. The defaults are the table's own, not the persisted ones: an empty table gives 100 gold.
#include <cstdint>
#include <vector>

struct GameEconomy {
    static constexpr size_t kRankCount = 13;

    int32_t successGoldReward = 100;
    int32_t successDiamondReward = 1;
    int32_t successXPReward = 10;
    std::vector<int32_t> rankXPTargets = {0, 40, 60, 80, 100, 120, 140, 180, 200, 250, 300, 350, 400};
    // Read with the table and not applied: the inventory keeps its own prices.
    std::vector<std::vector<int32_t>> skinPrices = {{}, {}, {}};

    template <class F>
    static void JsonFields(F& field) {
        field("successGoldReward", &GameEconomy::successGoldReward);
        field("successDiamondReward", &GameEconomy::successDiamondReward);
        field("successXPReward", &GameEconomy::successXPReward);
        field("rankXPTargets", &GameEconomy::rankXPTargets);
        field("skinPrices", &GameEconomy::skinPrices);
    }
};
