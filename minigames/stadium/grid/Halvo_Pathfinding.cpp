/*
 * Finds routes between two cells by A* in straight steps, in one of two ways chosen once at
 * construction: queues of slots, one per diagonal term, or a binary heap where those terms could
 * run into each other. Both expand the open node with the lowest f, the earliest inserted among
 * equals, and leave g, h, f and the predecessor in the grid's nodes. CalculatePath then reads the
 * route back from the end node, so it needs that bookkeeping written first. The open sets and cell
 * states are members reused by each search, so two searches on one finder must not overlap.
 */
#include "minigames/stadium/grid/Halvo_Pathfinding.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// 900000000 x 3 = 2700000000 does not fit int32 and reads back as -1594967296.
int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }

// Widened to 64 bits before subtracting, as the difference of two int32 values can overflow int32;
// the result still fits uint32.
uint32_t AbsoluteDifference(int32_t a, int32_t b) {
    return static_cast<uint32_t>(std::llabs(static_cast<int64_t>(a) - static_cast<int64_t>(b)));
}

// One shared, stateless factory for every path-finding grid.
const Halvo_Grid<Halvo_PathNode>::CreateGridObject& NodeFactory() {
    static const Halvo_Grid<Halvo_PathNode>::CreateGridObject factory = [](Halvo_Grid<Halvo_PathNode>& g, int32_t x,
                                                                           int32_t y) {
        // The nodes must be owned by a shared_ptr, because CalculatePath calls shared_from_this on
        // them. The grid address they keep survives a move of the finder, which moves only its
        // pointer to the grid.
        return std::make_shared<Halvo_PathNode>(&g, x, y);
    };
    return factory;
}

}  // namespace

// Allocates the storage of the chosen search only, so byClass must not change afterwards.
Halvo_Pathfinding::Halvo_Pathfinding(int32_t width, int32_t height, engine::Vector3 origin)
    : grid(std::make_shared<Halvo_Grid<Halvo_PathNode>>(width, height, CELL_SIZE, origin, NodeFactory())) {
    const int64_t w = grid->GetWidth();
    const int64_t h = grid->GetHeight();
    const int64_t cells = w * h;

    // A search adds at most 10 x (its straight rest + g / 10) to a diagonal term, and g / 10 is a
    // route's length, below the cell count. When those spans neither meet nor wrap, ordering by f is
    // ordering by (rank of the term, that rest); otherwise the heap serves.
    const int64_t classCount = std::min(w, h);
    const int64_t span = 10 * (cells + std::max(w, h));
    std::vector<std::pair<int32_t, int32_t>> terms;
    for (int32_t m = 0; m < classCount; ++m)
        terms.emplace_back(Wrap(static_cast<uint32_t>(MOVE_DIAGONAL_COST) * static_cast<uint32_t>(m)), m);
    // On a 4 by 4 grid the order becomes -1594967296 (m = 3), 0 (m = 0), 900000000 (m = 1),
    // 1800000000 (m = 2). The gaps are far wider than the span of 10 x (16 + 4) = 200, so the
    // classes serve.
    std::sort(terms.begin(), terms.end());
    // What a search adds is never negative, so only the highest term can pass the top of int32.
    byClass = span < UNREACHED_COST && (terms.empty() || terms.back().first + span <= std::numeric_limits<int32_t>::max());
    for (size_t i = 1; byClass && i < terms.size(); ++i)
        byClass = static_cast<int64_t>(terms[i].first) - terms[i - 1].first > span;

    if (!byClass) {
        nodes.resize(static_cast<size_t>(cells));
        marks.resize(static_cast<size_t>(cells));
        openPosition.resize(static_cast<size_t>(cells));
        open.reserve(static_cast<size_t>(cells));
        return;
    }
    // Two lookups, from m to rank and from rank back to the term. In the 4 by 4 case m = 3 has
    // rank 0 and m = 0 has rank 1, so an open cell 3 columns and 3 rows from the goal is expanded
    // before the goal itself.
    rankOfDiagonal.resize(terms.size());
    diagonalOfRank.resize(terms.size());
    for (size_t i = 0; i < terms.size(); ++i) {
        rankOfDiagonal[static_cast<size_t>(terms[i].second)] = static_cast<int32_t>(i);
        diagonalOfRank[i] = terms[i].first;
    }
    classes.resize(terms.size());
    filledClasses.resize((terms.size() + 63) / 64);
    const size_t framedCells = static_cast<size_t>((w + 2) * (h + 2));
    framed.assign(framedCells, nullptr);
    // The lowest int as key makes a cell look closed. Searches rewrite the keys of the inner cells
    // only, so the border keeps it and is never entered.
    state.assign(framedCells, CellState{std::numeric_limits<int32_t>::min(), 0, -1, 0, 0, 0, -1, -1});
    reached.resize(static_cast<size_t>(cells));
}

// For dx = 3 and dy = 5 the diagonal term wraps to -1594967296 and the straight part is 10 x 2,
// giving -1594967276. Unsigned arithmetic keeps the wrap well defined, where signed overflow would
// not be.
int32_t Halvo_Pathfinding::CalculateDistance(const Halvo_PathNode& a, const Halvo_PathNode& b) {
    const uint32_t dx = AbsoluteDifference(a.x, b.x);
    const uint32_t dy = AbsoluteDifference(a.y, b.y);
    const uint32_t diagonal = static_cast<uint32_t>(MOVE_DIAGONAL_COST) * std::min(dx, dy);
    const uint32_t straight = static_cast<uint32_t>(MOVE_STRAIGHT_COST) * (dx > dy ? dx - dy : dy - dx);
    return Wrap(diagonal + straight);
}

// Carries the entry upwards as a hole and writes it once at the end. Each move goes through Place,
// so openPosition stays right for the entries that shift.
void Halvo_Pathfinding::SiftUp(size_t at) {
    const OpenEntry entry = open[at];
    while (at > 0) {
        const size_t parent = (at - 1) / 2;
        if (!Before(entry, open[parent])) break;
        Place(at, open[parent]);
        at = parent;
    }
    Place(at, entry);
}

// The counterpart for an entry that may be too large for its place: the smaller child moves up
// until neither child comes before the entry.
void Halvo_Pathfinding::SiftDown(size_t at) {
    const OpenEntry entry = open[at];
    const size_t count = open.size();
    for (;;) {
        size_t child = 2 * at + 1;
        if (child >= count) break;
        if (child + 1 < count && Before(open[child + 1], open[child])) ++child;
        if (!Before(open[child], entry)) break;
        Place(at, open[child]);
        at = child;
    }
    Place(at, entry);
}

// Follows the predecessors from the end until the start, whose predecessor is null, then reverses
// the list. The route shares ownership of its nodes.
Halvo_Pathfinding::Route Halvo_Pathfinding::CalculatePath(Halvo_PathNode& endNode) {
    Route path;
    // Every step of a route is a straight one, so the end's g tells its length.
    path.reserve(static_cast<size_t>(std::max(endNode.gCost, 0) / MOVE_STRAIGHT_COST) + 1);
    for (Halvo_PathNode* node = &endNode; node; node = node->cameFromNode) path.push_back(node->shared_from_this());
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<Halvo_Pathfinding::Route> Halvo_Pathfinding::FindPath(int32_t startX, int32_t startY, int32_t endX,
                                                                     int32_t endY) {
    Halvo_PathNode* startNode = GetNode(startX, startY);
    Halvo_PathNode* endNode = GetNode(endX, endY);
    if (!startNode || !endNode) return std::nullopt;
    return byClass ? SearchByClass(startX, startY, endX, endY) : SearchByHeap(*startNode, *endNode);
}

std::optional<Halvo_Pathfinding::Route> Halvo_Pathfinding::SearchByHeap(Halvo_PathNode& startNode, Halvo_PathNode& endNode) {
    // Every node is reset, as its g, f and predecessor are read by others after the search.
    const int32_t width = grid->GetWidth();
    const int32_t height = grid->GetHeight();
    const auto* cells = grid->Cells();
    for (size_t i = 0; i < nodes.size(); ++i) {
        Halvo_PathNode* node = cells[i].get();
        nodes[i] = node;
        marks[i] = Mark::None;
        if (!node) continue;
        node->gCost = UNREACHED_COST;
        node->cameFromNode = nullptr;
        node->CalculateFCost();
    }
    startNode.gCost = 0;
    startNode.hCost = CalculateDistance(startNode, endNode);
    startNode.CalculateFCost();

    open.clear();
    uint32_t sequence = 0;
    // The index comes from the node's own x and y, which must therefore match its place in the
    // grid.
    const int32_t startCell = startNode.x * height + startNode.y;
    open.push_back({startNode.fCost, sequence++, startCell});
    openPosition[startCell] = 0;
    marks[startCell] = Mark::Open;

    while (!open.empty()) {
        const int32_t currentCell = open.front().cell;
        Halvo_PathNode* current = nodes[currentCell];
        if (current == &endNode) return CalculatePath(endNode);

        // The last entry fills the root. When the popped entry was the only one, the heap is now
        // empty and there is nothing to place.
        const OpenEntry last = open.back();
        open.pop_back();
        if (!open.empty()) {
            Place(0, last);
            SiftDown(0);
        }
        marks[currentCell] = Mark::Closed;

        // Only the four straight neighbours, in the order left, right, below, above (the places they hold
        // among the eight). A diagonal step costs more than the g of an unreached node, and a reached
        // node's g stays below that, so a diagonal neighbour is never improved; marking an unwalkable one
        // closed changes nothing a later step reads.
        const int32_t cx = current->x;
        const int32_t cy = current->y;
        const int32_t around[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto& cell : around) {
            const int32_t nx = cell[0];
            const int32_t ny = cell[1];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const int32_t neighbourCell = nx * height + ny;
            Halvo_PathNode* neighbour = nodes[neighbourCell];
            if (!neighbour || marks[neighbourCell] == Mark::Closed) continue;
            if (!neighbour->isWalkable) {
                marks[neighbourCell] = Mark::Closed;
                continue;
            }
            const int32_t tentative =
                Wrap(static_cast<uint32_t>(current->gCost) + static_cast<uint32_t>(MOVE_STRAIGHT_COST));
            if (tentative >= neighbour->gCost) continue;
            neighbour->cameFromNode = current;
            neighbour->gCost = tentative;
            neighbour->hCost = CalculateDistance(*neighbour, endNode);
            neighbour->CalculateFCost();
            if (marks[neighbourCell] != Mark::Open) {
                marks[neighbourCell] = Mark::Open;
                open.push_back({neighbour->fCost, sequence++, neighbourCell});
                SiftUp(open.size() - 1);
            } else {
                // The node keeps its insertion number; its wrapped f may have moved either way.
                const size_t at = static_cast<size_t>(openPosition[neighbourCell]);
                // At most one of the two sifts moves the entry. The second reads the position
                // again, as the first may have changed it.
                open[at].f = neighbour->fCost;
                SiftUp(at);
                SiftDown(static_cast<size_t>(openPosition[neighbourCell]));
            }
        }
    }
    return std::nullopt;
}

// Files a cell under its rank, then under its rest plus steps, then by insertion number. These
// fields must be set before the call and stay unchanged while the cell is queued, since Dequeue
// finds the slot from them again.
inline void Halvo_Pathfinding::Enqueue(int32_t cell) {
    CellState* const cellState = state.data();
    CellState& s = cellState[cell];
    ClassQueue& queue = classes[static_cast<size_t>(s.rank)];
    // Each step changes both the step count and the parity of dx + dy, so this sum stays all even
    // or all odd within one search and halving it keeps distinct sums apart: 5 and 7 go to slots 2
    // and 3.
    const size_t at = static_cast<size_t>(s.rest + s.steps) >> 1;
    if (at >= queue.slots.size()) {
        // Grown as far as the finder's searches reach, then kept.
        const size_t size = std::max<size_t>({at + 1, 2 * queue.slots.size(), 64});
        queue.slots.resize(size);
        queue.filled.resize((size + 63) / 64);
    }
    Slot& slot = queue.slots[at];
    if (slot.head < 0) {
        slot.head = slot.tail = cell;
        s.previous = s.next = -1;
        const uint32_t word = static_cast<uint32_t>(at / 64);
        queue.filled[word] |= uint64_t{1} << (at % 64);
        queue.lowestWord = std::min(queue.lowestWord, word);
    } else if (s.order > cellState[slot.tail].order) {
        s.previous = slot.tail;
        s.next = -1;
        cellState[slot.tail].next = cell;
        slot.tail = cell;
    } else {
        // An improved node comes back with its old insertion number: before the first later one.
        int32_t after = slot.head;
        while (cellState[after].order < s.order) after = cellState[after].next;
        // The walk ends at the tail at the latest, whose number is higher. Putting 4 into a list
        // of 2 and 7 stops at 7, with 2 before it; without an earlier cell the new one becomes the
        // head.
        const int32_t before = cellState[after].previous;
        s.previous = before;
        s.next = after;
        cellState[after].previous = cell;
        if (before >= 0) cellState[before].next = cell; else slot.head = cell;
    }
    if (queue.count++ == 0) {
        const size_t rank = static_cast<size_t>(s.rank);
        filledClasses[rank / 64] |= uint64_t{1} << (rank % 64);
    }
}

// Unlinks a queued cell from any place in its list and clears the slot and class bits that become
// empty. It must run before the cell's steps change, or it would look in the wrong slot.
inline void Halvo_Pathfinding::Dequeue(int32_t cell) {
    CellState* const cellState = state.data();
    const CellState& s = cellState[cell];
    const size_t rank = static_cast<size_t>(s.rank);
    ClassQueue& queue = classes[rank];
    const size_t at = static_cast<size_t>(s.rest + s.steps) >> 1;
    Slot& slot = queue.slots[at];
    if (s.previous >= 0) cellState[s.previous].next = s.next; else slot.head = s.next;
    if (s.next >= 0) cellState[s.next].previous = s.previous; else slot.tail = s.previous;
    if (slot.head < 0) queue.filled[at / 64] &= ~(uint64_t{1} << (at % 64));
    if (--queue.count == 0) {
        // An empty class has no lowest word; the maximum lets the next Enqueue set it through its
        // min.
        queue.lowestWord = std::numeric_limits<uint32_t>::max();
        filledClasses[rank / 64] &= ~(uint64_t{1} << (rank % 64));
    }
}

// Takes the head of the lowest filled slot in the lowest filled class, which is the cell with the
// lowest f and, among equals, the earliest inserted. Gives -1 when nothing is open.
inline int32_t Halvo_Pathfinding::PopLowest() {
    for (size_t word = 0; word < filledClasses.size(); ++word) {
        if (!filledClasses[word]) continue;
        // lowestWord is only a lower bound, as Dequeue leaves it behind when a word empties. The
        // loop ends because a class whose bit is set holds at least one filled word.
        ClassQueue& queue = classes[word * 64 + static_cast<size_t>(std::countr_zero(filledClasses[word]))];
        while (!queue.filled[queue.lowestWord]) ++queue.lowestWord;
        const size_t at = size_t{queue.lowestWord} * 64 + static_cast<size_t>(std::countr_zero(queue.filled[queue.lowestWord]));
        const int32_t cell = queue.slots[at].head;
        Dequeue(cell);
        return cell;
    }
    return -1;
}

std::optional<Halvo_Pathfinding::Route> Halvo_Pathfinding::SearchByClass(int32_t startX, int32_t startY, int32_t endX,
                                                                         int32_t endY) {
    const int32_t width = grid->GetWidth();
    const int32_t height = grid->GetHeight();
    const int32_t stride = height + 2;
    constexpr int32_t kUnreached = std::numeric_limits<int32_t>::max();
    constexpr int32_t kShut = std::numeric_limits<int32_t>::min();
    CellState* const cellState = state.data();

    // Every node is reset, as its g, f and predecessor are read by others after the search; the
    // walkability is taken here, as a node may be changed or replaced between searches.
    const auto* cells = grid->Cells();
    for (int32_t x = 0; x < width; ++x) {
        const auto* column = cells + static_cast<size_t>(x) * static_cast<size_t>(height);
        // The framed index of the column's cell y = 0, one column and one row in from the border.
        const size_t base = static_cast<size_t>(x + 1) * static_cast<size_t>(stride) + 1;
        for (int32_t y = 0; y < height; ++y) {
            Halvo_PathNode* node = column[y].get();
            framed[base + static_cast<size_t>(y)] = node;
            if (!node) {
                cellState[base + static_cast<size_t>(y)].key = kShut;
                continue;
            }
            // One key covers all cases: an unreached cell accepts any step count, while an
            // unwalkable or empty one accepts none. An unwalkable end is thus never entered,
            // unless it is the start.
            cellState[base + static_cast<size_t>(y)].key = node->isWalkable ? kUnreached : kShut;
            node->gCost = UNREACHED_COST;
            node->cameFromNode = nullptr;
            node->CalculateFCost();
        }
    }

    // A node's class and rest are fixed for the search: set once, when first reached.
    int32_t reachedCount = 0;
    int32_t* const reachedCells = reached.data();
    const int32_t* const rankOfM = rankOfDiagonal.data();
    auto reach = [&](int32_t cell, int32_t x, int32_t y) {
        const int32_t dx = std::abs(x - endX);
        const int32_t dy = std::abs(y - endY);
        CellState& s = cellState[cell];
        s.order = reachedCount;
        reachedCells[reachedCount++] = cell;
        s.rank = rankOfM[std::min(dx, dy)];
        s.rest = std::abs(dx - dy);
    };

    const int32_t startCell = (startX + 1) * stride + startY + 1;
    const int32_t endCell = (endX + 1) * stride + endY + 1;
    reach(startCell, startX, startY);
    cellState[startCell].key = 0;  // searched from even when unwalkable
    cellState[startCell].steps = 0;
    cellState[startCell].from = -1;
    Enqueue(startCell);

    bool found = false;
    for (;;) {
        const int32_t current = PopLowest();
        if (current < 0) break;
        CellState& here = cellState[current];
        // Read before the key is overwritten on the next line. steps keeps the count, which the
        // bookkeeping after the search still needs.
        const int32_t tentative = here.key + 1;
        here.key = kShut;
        if (current == endCell) {
            found = true;
            break;
        }
        // Left, right, below, above: the straight neighbours in the places they hold among the eight. A
        // diagonal step costs more than the g of an unreached node, so it never improves one.
        const int32_t x = current / stride - 1;
        const int32_t y = current % stride - 1;
        const int32_t around[4] = {current - stride, current + stride, current - 1, current + 1};
        for (int i = 0; i < 4; ++i) {
            const int32_t neighbour = around[i];
            CellState& there = cellState[neighbour];
            // This one test turns away the border, empty, unwalkable and closed cells, as well as
            // open ones already reached in as few steps.
            if (tentative >= there.key) continue;
            if (there.key == kUnreached) {
                reach(neighbour, i == 0 ? x - 1 : i == 1 ? x + 1 : x, i == 2 ? y - 1 : i == 3 ? y + 1 : y);
            } else {
                // It keeps its insertion number and moves to its lower slot.
                Dequeue(neighbour);
            }
            there.key = tentative;
            there.steps = tentative;
            there.from = current;
            Enqueue(neighbour);
        }
    }

    // The bookkeeping of every reached node, and the slots a search that met its goal left filled.
    for (int32_t i = 0; i < reachedCount; ++i) {
        const int32_t cell = reachedCells[i];
        const CellState& s = cellState[cell];
        Halvo_PathNode* node = framed[static_cast<size_t>(cell)];
        node->gCost = s.steps * MOVE_STRAIGHT_COST;
        node->hCost = Wrap(static_cast<uint32_t>(diagonalOfRank[static_cast<size_t>(s.rank)]) +
                           static_cast<uint32_t>(MOVE_STRAIGHT_COST) * static_cast<uint32_t>(s.rest));
        node->CalculateFCost();
        node->cameFromNode = s.from >= 0 ? framed[static_cast<size_t>(s.from)] : nullptr;
        // Cells still open are unlinked, so that the queues are empty when the next search starts.
        // The goal and the expanded cells were already taken out by PopLowest.
        if (s.key != kShut) Dequeue(cell);
    }
    if (!found) return std::nullopt;
    return CalculatePath(*framed[static_cast<size_t>(endCell)]);
}

std::optional<std::vector<engine::Vector3>> Halvo_Pathfinding::FindPath(engine::Vector3 startWorldPosition,
                                                                        engine::Vector3 endWorldPosition) {
    int32_t startX, startY, endX, endY;
    grid->GetXY(startWorldPosition, startX, startY);
    grid->GetXY(endWorldPosition, endX, endY);
    // A position outside the grid fails here through the null node, with the same empty result as
    // an unreachable end.
    const auto path = FindPath(startX, startY, endX, endY);
    if (!path) return std::nullopt;
    const engine::Vector3 origin = grid->GetOriginPosition();
    const float cellSize = grid->GetCellSize();
    std::vector<engine::Vector3> points;
    points.reserve(path->size());
    // The grid's y runs along world z. With the origin at zero and cells of 2, node (3, 1) gives x
    // = 2 x 3 + 1 = 7 and z = 2 x 1 + 1 = 3.
    for (const auto& node : *path)
        points.emplace_back(origin.x + cellSize * static_cast<float>(node->x) + cellSize / 2, origin.y,
                            origin.z + cellSize * static_cast<float>(node->y) + cellSize / 2);
    return points;
}
