#pragma once
// A cell of a path-finding grid: its walkability and the A* bookkeeping of the last search.
#include <cstdint>
#include <memory>
#include <string>

#include "minigames/stadium/grid/Halvo_Grid.h"

class Halvo_PathNode : public std::enable_shared_from_this<Halvo_PathNode> {
public:
    Halvo_Grid<Halvo_PathNode>* grid = nullptr;  // the grid that holds the node; not owned
    int32_t x = 0;
    int32_t y = 0;
    int32_t gCost = 0;
    int32_t hCost = 0;
    int32_t fCost = 0;
    bool isWalkable = true;
    // The predecessor on the best route of the last search; a node of the same grid, not owned.
    Halvo_PathNode* cameFromNode = nullptr;

    Halvo_PathNode(Halvo_Grid<Halvo_PathNode>* grid, int32_t x, int32_t y) : grid(grid), x(x), y(y) {}

    // Raises the grid's change event even when the value stays the same.
    void SetIsWalkable(bool value);
    // In wrapping 32-bit arithmetic, as every cost.
    void CalculateFCost() { fCost = static_cast<int32_t>(static_cast<uint32_t>(gCost) + static_cast<uint32_t>(hCost)); }
    std::string ToString() const { return std::to_string(x) + "," + std::to_string(y); }
};
