// The grid and its A* search: the routes the wrapping arithmetic and the tie-break give, the ends that
// give none, the world form, the floor of GetXY, and when the change event is raised.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/World.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/Halvo_PathNode.h"
#include "minigames/stadium/grid/Halvo_Pathfinding.h"

namespace {

using engine::Vector3;
using Cells = std::vector<std::pair<int, int>>;

// Turns the route's nodes into coordinate pairs, in route order, so that routes compare by cell
// and not by pointer.
Cells CellsOf(const Halvo_Pathfinding::Route& route) {
    Cells cells;
    for (const auto& node : route) cells.emplace_back(node->x, node->y);
    return cells;
}

// Lists the cells from one to the other with both ends included, X first and then Y. Equal ends
// give a single cell.
Cells Straight(int fromX, int fromY, int toX, int toY) {
    Cells cells;
    for (int x = fromX, y = fromY;; ) {
        cells.emplace_back(x, y);
        if (x == toX && y == toY) break;
        if (x != toX) x += toX > x ? 1 : -1; else y += toY > y ? 1 : -1;
    }
    return cells;
}

// The last cell of a must be the first of b; b's copy is dropped so that the corner is not listed
// twice. b must not be empty.
Cells Join(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin() + 1, b.end());
    return a;
}

// The expected cells include both the start and the end.
struct RouteCase {
    const char* name;
    int width, height;
    Cells walls;
    bool startUnwalkable;
    int startX, startY, endX, endY;
    Cells expected;
};

// The estimate is 900000000 per diagonal step plus 10 per straight one, wrapped to 32 bits. It can
// far exceed the real cost or turn negative, so the expected routes are the ones this search picks
// and not always the shortest.
TEST(Halvo_PathfindingTest, RoutesFollowTheWrappingEstimateAndTheEarliestInsertedTie) {
    // For "up, then along", (0, 1) is estimated at 900000040 and (1, 0) at 1800000020, so the
    // route climbs first. Corner to corner, both first steps tie at 1105032714. Round the wall,
    // the route takes 7 steps although 5 would do by way of (3, 0). In the negative case (1, 0) is
    // estimated at -1594967296 and beats (0, 1).
    const std::vector<RouteCase> cases = {
        {"along a row", 8, 8, {}, false, 0, 0, 7, 0, Straight(0, 0, 7, 0)},
        {"up, then along", 8, 8, {}, false, 0, 0, 5, 2, Join(Straight(0, 0, 0, 2), Straight(0, 2, 5, 2))},
        {"corner to corner", 8, 8, {}, false, 0, 0, 7, 7, Join(Straight(0, 0, 7, 0), Straight(7, 0, 7, 7))},
        {"down from a far cell", 8, 8, {}, false, 2, 6, 6, 1, Join(Straight(2, 6, 6, 6), Straight(6, 6, 6, 1))},
        {"the long way round a wall", 4, 4, {{2, 1}, {2, 2}}, false, 0, 0, 3, 2,
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}}},
        {"a negative estimate first", 5, 4, {{0, 2}, {3, 0}}, false, 0, 0, 4, 3,
         {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {"to itself", 8, 8, {}, false, 3, 3, 3, 3, {{3, 3}}},
        {"to itself, unwalkable", 8, 8, {}, true, 3, 3, 3, 3, {{3, 3}}},
        {"from an unwalkable start", 8, 8, {}, true, 0, 0, 7, 0, Straight(0, 0, 7, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new finder for each case, so no walls or stale costs carry over.
        Halvo_Pathfinding finder(c.width, c.height, Vector3::zero);
        for (auto [x, y] : c.walls) finder.GetNode(x, y)->SetIsWalkable(false);
        // Walkability of the start does not matter: the search sets out from it all the same.
        if (c.startUnwalkable) finder.GetNode(c.startX, c.startY)->SetIsWalkable(false);
        const auto route = finder.FindPath(c.startX, c.startY, c.endX, c.endY);
        ASSERT_TRUE(route.has_value());
        EXPECT_EQ(CellsOf(*route), c.expected);
        // Neighbouring cells of a route differ by one step on one axis, so there are no diagonal
        // moves. A route of one cell skips the loop.
        for (size_t i = 1; i < route->size(); ++i)
            EXPECT_EQ(std::abs((*route)[i]->x - (*route)[i - 1]->x) + std::abs((*route)[i]->y - (*route)[i - 1]->y), 1);
    }
}

// A missing route is an empty optional, whether the end is blocked, cut off or outside the grid.
// One finder serves all the cases, so a failed search must not spoil the next.
TEST(Halvo_PathfindingTest, NoRouteToAnUnwalkableEndAWalledOffEndOrAnEndOutsideTheGrid) {
    struct Case {
        const char* name;
        int startX, startY, endX, endY;
    };
    Halvo_Pathfinding finder(8, 8, Vector3::zero);
    finder.GetNode(5, 5)->SetIsWalkable(false);
    // (7, 7) walled off by (6, 7) and (7, 6); the diagonal (6, 6) does not let a route through.
    finder.GetNode(6, 7)->SetIsWalkable(false);
    finder.GetNode(7, 6)->SetIsWalkable(false);
    // Valid cells run from 0 to 7 on both axes, so 8 is the first one past the edge, for a start
    // as well as for an end.
    for (const Case& c : {Case{"unwalkable end", 0, 0, 5, 5}, Case{"walled-off end", 0, 0, 7, 7},
                          Case{"end left of the grid", 0, 0, -1, 0}, Case{"end below the grid", 0, 0, 0, -1},
                          Case{"end past the grid", 0, 0, 8, 0}, Case{"start past the grid", 0, 8, 1, 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(finder.FindPath(c.startX, c.startY, c.endX, c.endY).has_value());
    }
    // The same cells by world positions (cells of 2 units).
    EXPECT_FALSE(finder.FindPath(Vector3(1, 0, 1), Vector3(11, 0, 11)).has_value());
    // -0.5 / 2 floors to -1, outside the grid. Cut towards zero it would be cell 0, and a route
    // from the start to itself would come back.
    EXPECT_FALSE(finder.FindPath(Vector3(1, 0, 1), Vector3(-0.5f, 0, 1)).has_value());
    EXPECT_FALSE(finder.FindPath(Vector3(1, 0, -3), Vector3(1, 0, 1)).has_value());
    // 16.5 / 2 floors to 8, one past the last column.
    EXPECT_FALSE(finder.FindPath(Vector3(1, 0, 1), Vector3(16.5f, 0, 1)).has_value());
}

TEST(Halvo_PathfindingTest, TheWorldFormGivesCellCentresAtTheOriginsHeight) {
    Halvo_Pathfinding atZero(8, 8, Vector3::zero);
    // The heights 7 and -2 play no part in choosing the cells; the points returned lie at the
    // origin's height.
    const auto points = atZero.FindPath(Vector3(0.2f, 7, 0.1f), Vector3(3.9f, -2, 5.5f));
    ASSERT_TRUE(points.has_value());
    // Cells (0, 0) -> (1, 0) -> (1, 1) -> (1, 2), as the route by cells; (1, 2) is the point (3, 0, 5).
    const std::vector<Vector3> expected = {{1, 0, 1}, {3, 0, 1}, {3, 0, 3}, {3, 0, 5}};
    EXPECT_EQ(*points, expected);

    // X -5 is 5 units from the origin at -10, which is cell 2. Its centre is -10 + 2 * 2 + 1 = -5,
    // and the height 1.5 comes from the origin, not from the positions passed in.
    Halvo_Pathfinding moved(4, 4, Vector3(-10, 1.5f, 4));
    const auto shifted = moved.FindPath(Vector3(-9, 0, 5), Vector3(-5, 0, 5));
    ASSERT_TRUE(shifted.has_value());
    const std::vector<Vector3> along = {{-9, 1.5f, 5}, {-7, 1.5f, 5}, {-5, 1.5f, 5}};
    EXPECT_EQ(*shifted, along);
}

TEST(Halvo_PathfindingTest, GetXYFloorsAndSaturatesFarPositionsOutsideTheGrid) {
    // With no factory the cells keep the type's default, 0, which the last loop relies on.
    Halvo_Grid<int> grid(4, 4, 2.0f, Vector3::zero, nullptr);
    struct Case {
        float worldX;
        int32_t x;
    };
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // -2.0 lies exactly on a cell edge and gives -1, while -2.01 already gives -2. Quotients
    // beyond 32 bits stop at the limits, since converting an out-of-range float to an integer is
    // undefined in C++; NaN is given the lowest value.
    for (const Case& c : {Case{-0.5f, -1}, Case{0.0f, 0}, Case{1.99f, 0}, Case{2.0f, 1}, Case{-2.0f, -1},
                          Case{-2.01f, -2}, Case{1e12f, kMax}, Case{-1e12f, kMin},
                          Case{std::numeric_limits<float>::infinity(), kMax},
                          Case{std::numeric_limits<float>::quiet_NaN(), kMin}}) {
        SCOPED_TRACE(c.worldX);
        // No case expects 7, so an output left unwritten would show.
        int32_t x = 7, y = 7;
        grid.GetXY(Vector3(c.worldX, 99, c.worldX), x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.x);
    }
    // The saturated column is far outside 0..3, so both writes are dropped and no cell takes the
    // 5.
    grid.SetGridObject(Vector3(1e12f, 0, 1), 5);
    grid.SetGridObject(Vector3(-1e12f, 0, 1), 5);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(grid.GetValue(x, y), 0);
}

TEST(Halvo_PathfindingTest, CostsWrapIn32Bits) {
    // The grid only serves as the nodes' owner; their coordinates may lie outside it, as the
    // distance depends on the coordinates alone.
    Halvo_Grid<Halvo_PathNode> grid(1, 1, 2.0f, Vector3::zero, nullptr);
    // 900000000 x n taken modulo 2^32 as a signed value, then the straight rest.
    struct Case {
        int dx, dy;
        int32_t distance;
    };
    // n is the smaller of the two offsets and the rest costs 10 a cell. For (3, 5): 2700000000 -
    // 4294967296 = -1594967296, plus 2 * 10 gives -1594967276.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 10}, Case{0, 7, 70}, Case{1, 1, 900000000}, Case{2, 2, 1800000000},
                          Case{3, 3, -1594967296}, Case{4, 4, -694967296}, Case{5, 5, 205032704},
                          Case{3, 5, -1594967276}, Case{2, 9, 1800000070}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        Halvo_PathNode a(&grid, 0, 0), b(&grid, c.dx, c.dy);
        EXPECT_EQ(Halvo_Pathfinding::CalculateDistance(a, b), c.distance);
        // The distance must be the same in both directions.
        EXPECT_EQ(Halvo_Pathfinding::CalculateDistance(b, a), c.distance);
    }
    // f = g + h wraps too: h near the top of the range plus a g.
    Halvo_PathNode node(&grid, 0, 0);
    node.gCost = 10;
    node.hCost = std::numeric_limits<int32_t>::max();
    node.CalculateFCost();
    // The largest value plus 1 wraps to the smallest, and the remaining 9 of the 10 are added to
    // that.
    EXPECT_EQ(node.fCost, std::numeric_limits<int32_t>::min() + 9);
}

// Two searches on one finder: the first leaves h in every cell of the row, the second stops early
// and shows which fields are reset and which survive.
TEST(Halvo_PathfindingTest, ASearchResetsGAndPredecessorsButLeavesStaleHWhereItDoesNotReach) {
    Halvo_Pathfinding finder(6, 1, Vector3::zero);
    ASSERT_TRUE(finder.FindPath(0, 0, 5, 0).has_value());
    EXPECT_EQ(finder.GetNode(4, 0)->hCost, 10);
    EXPECT_EQ(finder.GetNode(5, 0)->gCost, 50);
    // A wall at (2, 0): the next search from (0, 0) to (1, 0) reaches (1, 0) and stops.
    finder.GetNode(2, 0)->SetIsWalkable(false);
    const auto route = finder.FindPath(0, 0, 1, 0);
    ASSERT_TRUE(route.has_value());
    // Starts past the wall at (2, 0), at the cells the second search never gets to.
    for (int x = 3; x < 6; ++x) {
        SCOPED_TRACE(x);
        const Halvo_PathNode& node = *finder.GetNode(x, 0);
        // The value g is reset to before a search, standing for a cell not yet reached.
        EXPECT_EQ(node.gCost, 99999999);
        EXPECT_EQ(node.cameFromNode, nullptr);
        EXPECT_EQ(node.hCost, (5 - x) * 10);  // from the first search
        // f is worked out again from the reset g and the old h: at x 3 that is 99999999 + 20.
        EXPECT_EQ(node.fCost, 99999999 + (5 - x) * 10);
    }
    EXPECT_EQ(finder.GetNode(1, 0)->cameFromNode, finder.GetNode(0, 0));
    // The second search did reach this cell and wrote its h again: 0 at the end itself, where the
    // first had left 40.
    EXPECT_EQ(finder.GetNode(1, 0)->hCost, 0);
}

// Keeps the raised cells in order, repeats included, so that a test can check both the count and
// the sequence.
struct Raised {
    std::vector<std::pair<int, int>> cells;
    const void* sender = nullptr;
};

TEST(Halvo_PathfindingTest, TheChangeEventFollowsWritesWalkabilityAndTriggers) {
    engine::testing::World world;
    // 10 * x + y differs for each cell, so swapped axes would show: (2, 1) is 21, (1, 2) would be
    // 12.
    Halvo_Grid<int> grid(3, 2, 1.0f, Vector3::zero, [](Halvo_Grid<int>&, int x, int y) { return 10 * x + y; });
    EXPECT_EQ(grid.GetValue(2, 1), 21);
    Raised raised;
    const auto id = grid.OnGridValueChanged.AddListener([&](Halvo_Grid<int>& sender, auto e) {
        raised.sender = &sender;
        raised.cells.emplace_back(e.x, e.y);
    });
    grid.SetGridObject(1, 1, 7);
    grid.SetValue(1, 1, 7);             // unchanged, raised again
    grid.SetGridObject(3, 0, 9);        // outside: neither stored nor raised
    // Floors to column -1, so nothing is stored or raised, yet the position is still logged, as
    // checked below.
    grid.SetValue(Vector3(-0.5f, 0, 0), 9);
    grid.TriggerGridObjectChanged(-4, 12);  // passed through unchecked
    EXPECT_EQ(raised.sender, &grid);
    EXPECT_EQ(raised.cells, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {-4, 12}}));
    EXPECT_EQ(grid.GetValue(1, 1), 7);
    // Reading outside the grid gives the default value, not the 9 that was refused above.
    EXPECT_EQ(grid.GetValue(3, 0), 0);
    EXPECT_TRUE(world.logs().Contains("Mouse Position: (-0.50, 0.00, 0.00)"));
    grid.OnGridValueChanged.RemoveListener(id);
    grid.SetValue(0, 0, 1);
    // The write to (0, 0) is inside the grid and would have raised a fourth event, had the
    // listener still been attached.
    EXPECT_EQ(raised.cells.size(), 3u);

    Halvo_Pathfinding finder(2, 2, Vector3::zero);
    Raised walk;
    finder.GetGrid()->OnGridValueChanged.AddListener(
        [&](Halvo_Grid<Halvo_PathNode>&, auto e) { walk.cells.emplace_back(e.x, e.y); });
    // Setting the walkability a node already has still raises the event, just as an unchanged
    // write does.
    finder.GetNode(1, 0)->SetIsWalkable(true);  // already walkable
    finder.GetNode(0, 1)->SetIsWalkable(false);
    EXPECT_EQ(walk.cells, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));
    // A search raises nothing and never changes walkability.
    finder.FindPath(0, 0, 1, 1);
    EXPECT_EQ(walk.cells.size(), 2u);
    EXPECT_FALSE(finder.GetNode(0, 1)->isWalkable);
    // Outside the grid there is no node, so callers get null and must check for it.
    EXPECT_EQ(finder.GetNode(3, 1), nullptr);

    // A negative size makes an empty grid, with an error line, instead of failing to allocate.
    Halvo_Grid<int> broken(-3, 2, 1.0f, Vector3::zero, [](Halvo_Grid<int>&, int, int) { return 1; });
    EXPECT_EQ(broken.GetWidth(), 0);
    // The factory would give 1, so 0 shows that no cell was made and the read fell back to the
    // default.
    EXPECT_EQ(broken.GetValue(0, 0), 0);
    EXPECT_TRUE(world.logs().Contains("cannot exist"));
    // The text needs only the coordinates, so a node without a grid can still be printed.
    EXPECT_EQ(Halvo_PathNode(nullptr, 3, 5).ToString(), "3,5");
}

}  // namespace
