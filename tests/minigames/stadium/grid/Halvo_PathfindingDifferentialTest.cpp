// The shipped search against the literal one on seeded random grids: the same routes, and afterwards
// the same g, h, f and predecessor in every node, over several searches on one finder so that stale
// h values carry from search to search.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "minigames/stadium/grid/Halvo_Pathfinding.h"
#include "minigames/stadium/grid/LiteralPathfinding.h"

namespace {

constexpr int kShards = 10;
constexpr int kGridsPerShard = 1000;
constexpr int kSearchesPerGrid = 3;

struct Pair {
    Halvo_Pathfinding shipped;
    LiteralPathfinding literal;
    int width, height;
    Pair(int w, int h) : shipped(w, h, engine::Vector3::zero), literal(w, h, engine::Vector3::zero), width(w), height(h) {}
    void Wall(int x, int y) {
        shipped.GetNode(x, y)->SetIsWalkable(false);
        literal.GetNode(x, y)->SetIsWalkable(false);
    }
};

std::string NodeText(const Halvo_PathNode* node) { return node ? node->ToString() : "none"; }

// Every node's bookkeeping, compared by cell; the first difference is reported.
void ExpectSameNodes(const Pair& pair, const std::string& where) {
    for (int x = 0; x < pair.width; ++x) {
        for (int y = 0; y < pair.height; ++y) {
            const Halvo_PathNode* shipped = pair.shipped.GetNode(x, y);
            const Halvo_PathNode* literal = pair.literal.GetNode(x, y);
            if (!shipped || !literal) {
                if (shipped || literal) {
                    ADD_FAILURE() << where << ": node " << x << "," << y << " is missing on one side only";
                    return;
                }
                continue;
            }
            const Halvo_PathNode& a = *shipped;
            const Halvo_PathNode& b = *literal;
            if (a.gCost != b.gCost || a.hCost != b.hCost || a.fCost != b.fCost ||
                NodeText(a.cameFromNode) != NodeText(b.cameFromNode)) {
                ADD_FAILURE() << where << ": node " << x << "," << y << " shipped g " << a.gCost << " h " << a.hCost
                              << " f " << a.fCost << " from " << NodeText(a.cameFromNode) << "; literal g " << b.gCost
                              << " h " << b.hCost << " f " << b.fCost << " from " << NodeText(b.cameFromNode);
                return;
            }
        }
    }
}

class Halvo_PathfindingDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(Halvo_PathfindingDifferentialTest, TheShippedSearchPicksTheLiteralSearchsNodes) {
    const int shard = GetParam();
    std::mt19937 random(static_cast<uint32_t>(20260046 + shard));
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto unit = [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); };
    // Mostly small grids, as the literal search is quadratic; the largest sizes still come up.
    auto side = [&] { return 1 + static_cast<int>(std::floor(63.0 * std::pow(unit(), 3.0) + 0.5)); };
    int routes = 0;
    for (int g = 0; g < kGridsPerShard; ++g) {
        int width = side(), height = side();
        if (g == 0) {
            // Each shard also meets one of the extremes.
            const int extremes[][2] = {{64, 64}, {1, 1}, {1, 64}, {64, 1}, {64, 64}, {2, 64}, {64, 2}, {1, 2}, {64, 64}, {32, 32}};
            width = extremes[shard % 10][0];
            height = extremes[shard % 10][1];
        }
        Pair pair(width, height);
        const double wallShare = 0.6 * unit();
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (unit() < wallShare) pair.Wall(x, y);
        for (int s = 0; s < kSearchesPerGrid; ++s) {
            // Ends anywhere: inside (walls included) and now and then outside by up to two cells.
            const int sx = uniform(-2, width + 1), sy = uniform(-2, height + 1);
            const int ex = uniform(-2, width + 1), ey = uniform(-2, height + 1);
            const std::string where = "shard " + std::to_string(shard) + " grid " + std::to_string(g) + " (" +
                                      std::to_string(width) + "x" + std::to_string(height) + ") search " +
                                      std::to_string(s) + " " + std::to_string(sx) + "," + std::to_string(sy) +
                                      " -> " + std::to_string(ex) + "," + std::to_string(ey);
            const auto shipped = pair.shipped.FindPath(sx, sy, ex, ey);
            const auto literal = pair.literal.FindPath(sx, sy, ex, ey);
            ASSERT_EQ(shipped.has_value(), literal.has_value()) << where;
            if (shipped) {
                ++routes;
                ASSERT_EQ(shipped->size(), literal->size()) << where;
                for (size_t i = 0; i < shipped->size(); ++i)
                    ASSERT_EQ((*shipped)[i]->ToString(), (*literal)[i]->ToString()) << where << " step " << i;
            }
            ExpectSameNodes(pair, where);
            if (HasFailure()) return;
        }
    }
    // The draw must give routes as well as misses, or it compares little.
    EXPECT_GT(routes, kGridsPerShard / 4);
}

INSTANTIATE_TEST_SUITE_P(Shards, Halvo_PathfindingDifferentialTest, ::testing::Range(0, kShards));

// Grids drawn as text ('#' a wall, '.' open, '0' no node at all; row 0 is y 0), each searched between
// every pair of a few ends, walls moving between searches: long detours, dead ends, cells without a
// node, and a grid too large for the estimate classes to stay apart (the general search's case).
struct Layout {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> ends;
    // Toggled between rounds of searches.
    std::vector<std::pair<int, int>> moving;
};

std::vector<Layout> Layouts() {
    return {
        {"serpentine",
         {"..........", "#########.", "..........", ".#########", "..........", "#########.", "..........",
          ".#########", ".........."},
         {{0, 0}, {9, 8}, {0, 8}, {5, 4}, {9, 0}},
         {{9, 1}, {0, 3}}},
        {"comb with dead ends",
         {".#.#.#.#.#.#", ".#.#.#.#.#.#", ".#.#.#.#.#.#", "............", "#.#.#.#.#.#.", "#.#.#.#.#.#."},
         {{0, 0}, {11, 5}, {6, 0}, {3, 5}, {11, 0}},
         {{4, 3}, {7, 3}}},
        {"spiral",
         {"###########", "#.........#", "#.#######.#", "#.#.....#.#", "#.#.###.#.#", "#.#.#.#.#.#", "#.#.#...#.#",
          "#.#.#####.#", "#.#.......#", "#.#########", "#.........."},
         {{1, 1}, {5, 6}, {10, 10}, {3, 3}, {9, 8}},
         {{9, 2}, {6, 6}}},
        {"cells without a node",
         {"..0...", ".00.#.", "......", "#.0.0.", "......"},
         {{0, 0}, {5, 4}, {2, 0}, {3, 1}, {0, 4}},
         {{1, 2}, {3, 2}}},
        {"an open strip", {std::string(200, '.'), std::string(200, '.')}, {{0, 0}, {199, 1}, {100, 0}, {37, 1}}, {{1, 0}, {1, 1}}},
    };
}

TEST(Halvo_PathfindingLayoutTest, DrawnGridsGiveTheLiteralSearchsRoutesAndNodes) {
    for (const Layout& layout : Layouts()) {
        SCOPED_TRACE(layout.name);
        const int height = static_cast<int>(layout.rows.size());
        const int width = static_cast<int>(layout.rows[0].size());
        Pair pair(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const char c = layout.rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                if (c == '#') pair.Wall(x, y);
                if (c == '0') {
                    pair.shipped.GetGrid()->SetGridObject(x, y, nullptr);
                    pair.literal.grid->SetGridObject(x, y, nullptr);
                }
            }
        }
        for (int round = 0; round < 3; ++round) {
            for (auto [sx, sy] : layout.ends) {
                for (auto [ex, ey] : layout.ends) {
                    const std::string where = "round " + std::to_string(round) + " " + std::to_string(sx) + "," +
                                              std::to_string(sy) + " -> " + std::to_string(ex) + "," + std::to_string(ey);
                    const auto shipped = pair.shipped.FindPath(sx, sy, ex, ey);
                    const auto literal = pair.literal.FindPath(sx, sy, ex, ey);
                    ASSERT_EQ(shipped.has_value(), literal.has_value()) << where;
                    if (shipped) {
                        ASSERT_EQ(shipped->size(), literal->size()) << where;
                        for (size_t i = 0; i < shipped->size(); ++i)
                            ASSERT_EQ((*shipped)[i]->ToString(), (*literal)[i]->ToString()) << where << " step " << i;
                    }
                    ExpectSameNodes(pair, where);
                    if (HasFailure()) return;
                }
            }
            for (auto [x, y] : layout.moving) {
                if (Halvo_PathNode* node = pair.shipped.GetNode(x, y)) node->SetIsWalkable(!node->isWalkable);
                if (Halvo_PathNode* node = pair.literal.GetNode(x, y)) node->SetIsWalkable(!node->isWalkable);
            }
        }
    }
}

TEST(Halvo_PathfindingLayoutTest, AGridTooLargeForTheEstimateClassesStillGivesTheLiteralSearchsNodes) {
    // 500 x 500: 900000000 x m for m up to 499 comes closer to itself than a search's g can climb. The
    // searches stay inside a walled pocket, so the literal one's lists stay short.
    Pair pair(500, 500);
    for (int i = 240; i <= 262; ++i) {
        pair.Wall(i, 240);
        pair.Wall(i, 262);
        pair.Wall(240, i);
        pair.Wall(262, i);
    }
    for (int y = 241; y < 258; y += 4)
        for (int x = 241; x < 259; ++x) pair.Wall(x + (y % 8 == 1 ? 3 : 0), y);
    const std::pair<int, int> ends[] = {{241, 241}, {261, 261}, {250, 243}, {241, 261}, {245, 241}};
    for (auto [sx, sy] : ends) {
        for (auto [ex, ey] : ends) {
            const std::string where = std::to_string(sx) + "," + std::to_string(sy) + " -> " + std::to_string(ex) + "," +
                                      std::to_string(ey);
            const auto shipped = pair.shipped.FindPath(sx, sy, ex, ey);
            const auto literal = pair.literal.FindPath(sx, sy, ex, ey);
            ASSERT_EQ(shipped.has_value(), literal.has_value()) << where;
            if (shipped) {
                ASSERT_EQ(shipped->size(), literal->size()) << where;
                for (size_t i = 0; i < shipped->size(); ++i)
                    ASSERT_EQ((*shipped)[i]->ToString(), (*literal)[i]->ToString()) << where << " step " << i;
            }
            ExpectSameNodes(pair, where);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
