#include "minigames/stadium/grid/Halvo_Pathfinding.h"

#include <algorithm>
#include <cstdlib>

namespace {

int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }

uint32_t AbsoluteDifference(int32_t a, int32_t b) {
    return static_cast<uint32_t>(std::llabs(static_cast<int64_t>(a) - static_cast<int64_t>(b)));
}

// One shared, stateless factory for every path-finding grid.
const Halvo_Grid<Halvo_PathNode>::CreateGridObject& NodeFactory() {
    static const Halvo_Grid<Halvo_PathNode>::CreateGridObject factory = [](Halvo_Grid<Halvo_PathNode>& g, int32_t x,
                                                                           int32_t y) {
        return std::make_shared<Halvo_PathNode>(&g, x, y);
    };
    return factory;
}

}  // namespace

Halvo_Pathfinding::Halvo_Pathfinding(int32_t width, int32_t height, engine::Vector3 origin)
    : grid(std::make_shared<Halvo_Grid<Halvo_PathNode>>(width, height, CELL_SIZE, origin, NodeFactory())) {
    const size_t cells = static_cast<size_t>(grid->GetWidth()) * static_cast<size_t>(grid->GetHeight());
    nodes.resize(cells);
    marks.resize(cells);
    openPosition.resize(cells);
    open.reserve(cells);
}

int32_t Halvo_Pathfinding::CalculateDistance(const Halvo_PathNode& a, const Halvo_PathNode& b) {
    const uint32_t dx = AbsoluteDifference(a.x, b.x);
    const uint32_t dy = AbsoluteDifference(a.y, b.y);
    const uint32_t diagonal = static_cast<uint32_t>(MOVE_DIAGONAL_COST) * std::min(dx, dy);
    const uint32_t straight = static_cast<uint32_t>(MOVE_STRAIGHT_COST) * (dx > dy ? dx - dy : dy - dx);
    return Wrap(diagonal + straight);
}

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
    startNode->gCost = 0;
    startNode->hCost = CalculateDistance(*startNode, *endNode);
    startNode->CalculateFCost();

    open.clear();
    uint32_t sequence = 0;
    const int32_t startCell = startX * height + startY;
    open.push_back({startNode->fCost, sequence++, startCell});
    openPosition[startCell] = 0;
    marks[startCell] = Mark::Open;

    while (!open.empty()) {
        const int32_t currentCell = open.front().cell;
        Halvo_PathNode* current = nodes[currentCell];
        if (current == endNode) return CalculatePath(*endNode);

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
            neighbour->hCost = CalculateDistance(*neighbour, *endNode);
            neighbour->CalculateFCost();
            if (marks[neighbourCell] != Mark::Open) {
                marks[neighbourCell] = Mark::Open;
                open.push_back({neighbour->fCost, sequence++, neighbourCell});
                SiftUp(open.size() - 1);
            } else {
                // The node keeps its insertion number; its wrapped f may have moved either way.
                const size_t at = static_cast<size_t>(openPosition[neighbourCell]);
                open[at].f = neighbour->fCost;
                SiftUp(at);
                SiftDown(static_cast<size_t>(openPosition[neighbourCell]));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<engine::Vector3>> Halvo_Pathfinding::FindPath(engine::Vector3 startWorldPosition,
                                                                        engine::Vector3 endWorldPosition) {
    int32_t startX, startY, endX, endY;
    grid->GetXY(startWorldPosition, startX, startY);
    grid->GetXY(endWorldPosition, endX, endY);
    const auto path = FindPath(startX, startY, endX, endY);
    if (!path) return std::nullopt;
    const engine::Vector3 origin = grid->GetOriginPosition();
    const float cellSize = grid->GetCellSize();
    std::vector<engine::Vector3> points;
    points.reserve(path->size());
    for (const auto& node : *path)
        points.emplace_back(origin.x + cellSize * static_cast<float>(node->x) + cellSize / 2, origin.y,
                            origin.z + cellSize * static_cast<float>(node->y) + cellSize / 2);
    return points;
}
