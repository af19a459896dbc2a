#pragma once
// A* over a grid of path nodes with cells of 2 world units. Costs are int32 with two's-complement
// wrap-around (computed unsigned, read back signed): the diagonal cost 900000000 makes the estimate
// wrap, which decides the order of expansion, so the routes come out exactly as this arithmetic and
// the earliest-inserted tie-break give them; they never step diagonally and are not always shortest.
//
// The search state (g, h, f, predecessor) lives in the nodes. Each search resets g, f and the
// predecessor of every node; h keeps what the previous search left where this one does not reach.
// A goal that is unwalkable or cut off is still searched to the end of the reachable area, as the
// nodes' bookkeeping afterwards is what that full search leaves.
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
    // One open entry of the general search: the order is (f, insertion number), so ties go to the
    // earliest inserted node, as a scan of an insertion-ordered list would pick.
    struct OpenEntry {
        int32_t f;
        uint32_t sequence;
        int32_t cell;
    };
    enum class Mark : uint8_t { None, Open, Closed };

    // The estimate's diagonal term 900000000 x m (wrapped) dwarfs everything a search adds to it, so
    // on all but huge grids f orders as (rank of m among those terms, h's straight rest + g / 10):
    // the open set becomes one queue of slots per m, each slot a list in insertion order.
    struct Slot {
        int32_t head = -1;
        int32_t tail = -1;
    };
    struct ClassQueue {
        std::vector<Slot> slots;       // by offset / 2 (an offset's parity is fixed per search)
        std::vector<uint64_t> filled;  // one bit per slot that holds a node
        uint32_t lowestWord = UINT32_MAX;  // no filled word below it
        int32_t count = 0;
    };
    // A framed cell's state in the class search.
    struct CellState {
        int32_t key;       // steps from the start while open or unreached; the lowest int once closed or blocked
        int32_t steps;     // g / 10
        int32_t from;      // the predecessor's cell, or -1
        int32_t order;     // the insertion number
        int32_t rank;      // the rank of the node's diagonal term
        int32_t rest;      // |dx - dy|
        int32_t previous;  // neighbours in the slot's list
        int32_t next;
    };

    bool Before(const OpenEntry& a, const OpenEntry& b) const {
        return a.f < b.f || (a.f == b.f && a.sequence < b.sequence);
    }
    void SiftUp(size_t at);
    void SiftDown(size_t at);
    void Place(size_t at, const OpenEntry& entry) {
        open[at] = entry;
        openPosition[entry.cell] = static_cast<int32_t>(at);
    }
    std::optional<Route> SearchByHeap(Halvo_PathNode& startNode, Halvo_PathNode& endNode);
    std::optional<Route> SearchByClass(int32_t startX, int32_t startY, int32_t endX, int32_t endY);
    void Enqueue(int32_t cell);
    void Dequeue(int32_t cell);
    int32_t PopLowest();
    static Route CalculatePath(Halvo_PathNode& endNode);

    std::shared_ptr<Halvo_Grid<Halvo_PathNode>> grid;
    bool byClass = false;

    // The heap search, by cell (x * height + y): the node, its mark and its place in the open heap.
    std::vector<Halvo_PathNode*> nodes;
    std::vector<Mark> marks;
    std::vector<int32_t> openPosition;
    std::vector<OpenEntry> open;

    // The class search, on cells framed by a border that is never entered ((x + 1) * (height + 2) + y + 1),
    // so neighbours need no bounds test. The nodes' bookkeeping is written once, when the search ends.
    std::vector<Halvo_PathNode*> framed;
    std::vector<CellState> state;
    std::vector<int32_t> reached;  // the cells reached, by insertion number
    std::vector<int32_t> rankOfDiagonal;  // by m
    std::vector<int32_t> diagonalOfRank;  // the wrapped 900000000 x m
    std::vector<ClassQueue> classes;
    std::vector<uint64_t> filledClasses;
};
