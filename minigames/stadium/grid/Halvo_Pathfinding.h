#pragma once
// A* over a grid of path nodes with cells of 2 world units. Costs are int32 with two's-complement
// wrap-around (computed unsigned, read back signed): the diagonal cost 900000000 makes the estimate
// wrap, which decides the order of expansion, so the routes come out exactly as this arithmetic and
// the earliest-inserted tie-break give them; they never step diagonally and are not always shortest.
//
// The search state (g, h, f, predecessor) lives in the nodes. Each search resets g, f and the
// predecessor of every node; h keeps what the previous search left where this one does not reach.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/Halvo_PathNode.h"

class Halvo_Pathfinding {
public:
    static constexpr int32_t MOVE_STRAIGHT_COST = 10;
    static constexpr int32_t MOVE_DIAGONAL_COST = 900000000;
    // The g of a node the running search has not reached.
    static constexpr int32_t UNREACHED_COST = 99999999;
    static constexpr float CELL_SIZE = 2.0f;

    using Route = std::vector<std::shared_ptr<Halvo_PathNode>>;

    Halvo_Pathfinding(int32_t width, int32_t height, engine::Vector3 origin);
    Halvo_Pathfinding(const Halvo_Pathfinding&) = delete;
    Halvo_Pathfinding& operator=(const Halvo_Pathfinding&) = delete;
    Halvo_Pathfinding(Halvo_Pathfinding&&) = default;
    Halvo_Pathfinding& operator=(Halvo_Pathfinding&&) = default;

    const std::shared_ptr<Halvo_Grid<Halvo_PathNode>>& GetGrid() const { return grid; }
    // Null outside the grid.
    Halvo_PathNode* GetNode(int32_t x, int32_t y) const { return grid->GetGridObject(x, y).get(); }

    // The nodes from start to end, both included; none when either lies outside the grid, when the end
    // is unwalkable (unless it is the start) or when no chain of walkable straight neighbours joins them.
    // The start is searched from even when it is unwalkable.
    std::optional<Route> FindPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY);
    // The same by world positions; each node becomes its cell's centre at the origin's height.
    std::optional<std::vector<engine::Vector3>> FindPath(engine::Vector3 startWorldPosition,
                                                         engine::Vector3 endWorldPosition);

    // MOVE_DIAGONAL_COST x min(dx, dy) + MOVE_STRAIGHT_COST x |dx - dy|, wrapping.
    static int32_t CalculateDistance(const Halvo_PathNode& a, const Halvo_PathNode& b);

private:
    // One open entry: the order is (f, insertion number), so ties go to the earliest inserted node,
    // as a scan of an insertion-ordered list would pick.
    struct OpenEntry {
        int32_t f;
        uint32_t sequence;
        int32_t cell;
    };
    enum class Mark : uint8_t { None, Open, Closed };

    bool Before(const OpenEntry& a, const OpenEntry& b) const {
        return a.f < b.f || (a.f == b.f && a.sequence < b.sequence);
    }
    void SiftUp(size_t at);
    void SiftDown(size_t at);
    void Place(size_t at, const OpenEntry& entry) {
        open[at] = entry;
        openPosition[entry.cell] = static_cast<int32_t>(at);
    }
    static Route CalculatePath(Halvo_PathNode& endNode);

    std::shared_ptr<Halvo_Grid<Halvo_PathNode>> grid;
    // Per search, by cell (x * height + y): the node, its mark and its place in the open heap.
    std::vector<Halvo_PathNode*> nodes;
    std::vector<Mark> marks;
    std::vector<int32_t> openPosition;
    std::vector<OpenEntry> open;
};
