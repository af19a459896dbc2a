#pragma once
// The seat puzzle's sub-levels as authored, in play order: grid, move budget, fans (start cell and
// seat), the tutorial fan, the dark squares shown above the grid, and a recorded solution (each
// step a fan sent to a cell, each walk finished before the next) that wins within the budget.
#include <cstdint>
#include <vector>

namespace StadiumJamLevels {

struct Cell {
    int32_t x = 0;
    int32_t y = 0;
};
struct Fan {
    Cell start;
    Cell seat;
};
struct Step {
    int32_t fan = 0;
    Cell to;
};
struct SubLevel {
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t moveCount = 10;
    int32_t successMove = 1;
    int32_t tutorialNumber = 0;
    std::vector<Fan> fans;
    // Dark squares in the empty row above the grid, by column.
    std::vector<int32_t> darkColumns;
    float stadiumScale = 1.0f;
    std::vector<Step> solution;
};

const std::vector<SubLevel>& Table();

// Most of each pool a sub-level holds at once, over the whole table.
struct PoolNeeds {
    int32_t grounds = 0;
    int32_t fans = 0;
    int32_t words = 0;
    int32_t darkSquares = 0;
};
PoolNeeds Needs();

}  // namespace StadiumJamLevels
