/*
 * Holds the fixed sub-level data and derives from it how many pooled pieces the game needs.
 * Needs() scans the same table that describes the sub-levels, so a larger grid or an added fan
 * raises the pool sizes without a second edit.
 */
#include "minigames/stadium/stadium_jam/StadiumJamLevels.h"

#include <algorithm>

namespace StadiumJamLevels {

// Sub-level 0 teaches the move with the tutorial fan (index 1); 1 shows the counter on a swap; 7 is
// the one seven columns wide, seen through the wider view. The rest grow from chains (seat the fan
// whose seat is free first) to cycles (one fan steps aside for a move).
const std::vector<SubLevel>& Table() {
    // Built once, on the first call, and then shared by reference. Cells are column first and
    // count from zero: the grid of 7 columns and 8 rows uses {0, 7} but never {7, 0}. Each fan is
    // a start cell and a seat, and the last list gives moves as fan index and cell. In sub-level
    // 1, fan 0 steps aside to {1, 1}, fan 1 takes {0, 0}, then fan 0 takes the freed {2, 0}. When
    // editing, keep each move's fan index within that entry's fan list.
    static const std::vector<SubLevel> table = {
        {3, 3, 3, 3, 1, {{{1, 0}, {1, 0}}, {{0, 1}, {2, 2}}}, {}, 0.8f, {{1, {2, 2}}}},
        {3, 3, 3, 3, 0, {{{0, 0}, {2, 0}}, {{2, 0}, {0, 0}}}, {}, 0.8f, {{0, {1, 1}}, {1, {0, 0}}, {0, {2, 0}}}},
        {4, 4, 3, 3, 0, {{{0, 0}, {3, 3}}, {{1, 0}, {0, 3}}, {{2, 0}, {1, 0}}}, {0, 3}, 0.9f,
         {{0, {3, 3}}, {1, {0, 3}}, {2, {1, 0}}}},
        {4, 5, 4, 4, 0, {{{0, 0}, {1, 2}}, {{1, 2}, {2, 4}}, {{2, 4}, {3, 1}}, {{3, 0}, {0, 4}}}, {1, 2}, 0.9f,
         {{2, {3, 1}}, {1, {2, 4}}, {0, {1, 2}}, {3, {0, 4}}}},
        {5, 5, 5, 5, 0, {{{1, 1}, {3, 3}}, {{3, 3}, {1, 1}}, {{0, 4}, {4, 0}}, {{4, 0}, {2, 2}}}, {0, 2, 4}, 1.0f,
         {{0, {0, 0}}, {1, {1, 1}}, {0, {3, 3}}, {3, {2, 2}}, {2, {4, 0}}}},
        {5, 6, 6, 6, 0,
         {{{0, 0}, {2, 3}}, {{2, 3}, {4, 5}}, {{4, 5}, {0, 0}}, {{1, 5}, {3, 0}}, {{3, 0}, {4, 2}}}, {1, 3}, 1.0f,
         {{0, {1, 1}}, {2, {0, 0}}, {1, {4, 5}}, {0, {2, 3}}, {4, {4, 2}}, {3, {3, 0}}}},
        {6, 6, 6, 6, 0,
         {{{0, 0}, {5, 5}}, {{5, 5}, {0, 0}}, {{2, 2}, {3, 3}}, {{3, 3}, {2, 2}}, {{5, 0}, {5, 0}}}, {0, 2, 4}, 1.1f,
         {{0, {0, 5}}, {1, {0, 0}}, {0, {5, 5}}, {2, {2, 3}}, {3, {2, 2}}, {2, {3, 3}}}},
        {7, 8, 7, 7, 0,
         {{{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}, {{2, 2}, {3, 3}}, {{3, 3}, {6, 6}}, {{6, 0}, {0, 7}}, {{0, 7}, {6, 0}}},
         {0, 2, 4, 6}, 1.3f,
         {{3, {6, 6}}, {2, {3, 3}}, {1, {2, 2}}, {0, {1, 1}}, {4, {3, 7}}, {5, {6, 0}}, {4, {0, 7}}}},
        {6, 7, 7, 7, 0,
         {{{0, 0}, {5, 0}}, {{5, 0}, {5, 6}}, {{5, 6}, {0, 0}}, {{1, 1}, {2, 3}}, {{2, 3}, {4, 4}}, {{4, 4}, {3, 6}}},
         {1, 4}, 1.2f,
         {{0, {2, 0}}, {2, {0, 0}}, {1, {5, 6}}, {0, {5, 0}}, {5, {3, 6}}, {4, {4, 4}}, {3, {2, 3}}}},
        {6, 8, 9, 9, 0,
         {{{0, 0}, {5, 7}},
          {{5, 7}, {0, 0}},
          {{1, 3}, {4, 3}},
          {{4, 3}, {2, 6}},
          {{2, 6}, {1, 3}},
          {{3, 0}, {0, 5}},
          {{5, 2}, {3, 0}}},
         {0, 1, 4, 5}, 1.2f,
         {{0, {0, 7}}, {1, {0, 0}}, {0, {5, 7}}, {2, {2, 3}}, {4, {1, 3}}, {3, {2, 6}}, {2, {4, 3}}, {5, {0, 5}}, {6, {3, 0}}}},
    };
    return table;
}

// Takes the largest value of each count separately, not a sum, because one sub-level is shown at a
// time. The maxima may come from different entries: 56 grounds from the 7 by 8 grid, but 7 fans
// from the last one.
PoolNeeds Needs() {
    PoolNeeds needs;
    for (const SubLevel& level : Table()) {
        needs.grounds = std::max(needs.grounds, level.columns * level.rows);
        needs.fans = std::max(needs.fans, static_cast<int32_t>(level.fans.size()));
        // One letter per column and one number per row share a pool; 7 columns and 8 rows give the
        // maximum of 15.
        needs.words = std::max(needs.words, level.columns + level.rows);
        // Counts one square per listed dark column, not one per cell, which gives at most 4.
        needs.darkSquares = std::max(needs.darkSquares, static_cast<int32_t>(level.darkColumns.size()));
    }
    return needs;
}

}  // namespace StadiumJamLevels
