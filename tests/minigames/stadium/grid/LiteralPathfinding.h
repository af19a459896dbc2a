/*
 * Finds a route between two cells by repeatedly taking the open node with the lowest fCost,
 * closing it and offering cheaper costs to its neighbours. FindPath drives the other methods and,
 * once the end is taken, CalculatePath rebuilds the route from the cameFromNode links. Costs and
 * links live on the grid's nodes and both lists on the object, so a search overwrites what the one
 * before it left.
 */
#pragma once
// The path search exactly as the game's rules word it: ordered open and closed lists, a linear scan for
// the lowest f (the earliest wins ties), linear membership tests, all eight neighbours examined, every
// node reset. Slow on purpose: the shipped finder must pick the same node at every step, and the tests
// and benchmarks measure it against this.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/Halvo_PathNode.h"

class LiteralPathfinding {
public:
    static constexpr int32_t MOVE_STRAIGHT_COST = 10;
    // Larger than the 99999999 that FindPath resets gCost to, so a diagonal step is examined but
    // not accepted: from a gCost of 0 it offers 900000000, which is not below 99999999. Paths are
    // therefore made of straight steps, while this value still shapes hCost.
    static constexpr int32_t MOVE_DIAGONAL_COST = 900000000;

    LiteralPathfinding(int32_t width, int32_t height, engine::Vector3 origin)
        : grid(std::make_shared<Halvo_Grid<Halvo_PathNode>>(
              width, height, 2.0f, origin,
              [](Halvo_Grid<Halvo_PathNode>& g, int32_t x, int32_t y) { return std::make_shared<Halvo_PathNode>(&g, x, y); })) {}

    std::shared_ptr<Halvo_Grid<Halvo_PathNode>> grid;
    std::vector<Halvo_PathNode*> openList;
    std::vector<Halvo_PathNode*> closedList;
    // Nodes taken from the open list by the last search (the end node included when reached).
    int64_t expansions = 0;

    Halvo_PathNode* GetNode(int32_t x, int32_t y) const { return grid->GetGridObject(x, y).get(); }

    std::optional<std::vector<Halvo_PathNode*>> FindPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
        expansions = 0;
        Halvo_PathNode* startNode = GetNode(startX, startY);
        Halvo_PathNode* endNode = GetNode(endX, endY);
        if (!startNode || !endNode) return std::nullopt;
        openList = {startNode};
        closedList = {};
        for (int32_t x = 0; x < grid->GetWidth(); ++x) {
            for (int32_t y = 0; y < grid->GetHeight(); ++y) {
                Halvo_PathNode* node = GetNode(x, y);
                if (!node) continue;
                node->gCost = 99999999;
                node->CalculateFCost();
                // CalculatePath follows these links until a null one, so a link left from an
                // earlier search could carry the path past the start.
                node->cameFromNode = nullptr;
            }
        }
        startNode->gCost = 0;
        startNode->hCost = CalculateDistance(startNode, endNode);
        startNode->CalculateFCost();
        while (!openList.empty()) {
            Halvo_PathNode* currentNode = GetLowestFCostNode(openList);
            ++expansions;
            // A search that starts on its end node returns that one node with expansions at 1.
            // Otherwise an unwalkable end is closed as a neighbour and the search finds no path.
            if (currentNode == endNode) return CalculatePath(endNode);
            // Erasing keeps the order of the remaining nodes, which GetLowestFCostNode relies on
            // for ties.
            openList.erase(std::find(openList.begin(), openList.end(), currentNode));
            closedList.push_back(currentNode);
            for (Halvo_PathNode* neighbourNode : GetNeighbourList(currentNode)) {
                if (Contains(closedList, neighbourNode)) continue;
                if (!neighbourNode->isWalkable) {
                    closedList.push_back(neighbourNode);
                    continue;
                }
                const int32_t tentativeGCost =
                    Wrap(static_cast<uint32_t>(currentNode->gCost) + static_cast<uint32_t>(CalculateDistance(currentNode, neighbourNode)));
                if (tentativeGCost < neighbourNode->gCost) {
                    neighbourNode->cameFromNode = currentNode;
                    neighbourNode->gCost = tentativeGCost;
                    neighbourNode->hCost = CalculateDistance(neighbourNode, endNode);
                    neighbourNode->CalculateFCost();
                    // A node already open keeps its place when its cost improves, so ties go by
                    // when it was first found.
                    if (!Contains(openList, neighbourNode)) openList.push_back(neighbourNode);
                }
            }
        }
        return std::nullopt;
    }

    std::vector<Halvo_PathNode*> GetNeighbourList(Halvo_PathNode* currentNode) const {
        std::vector<Halvo_PathNode*> neighbourList;
        const int32_t x = currentNode->x;
        const int32_t y = currentNode->y;
        // New nodes join the open list in this order, so reordering the cells changes which of two
        // equal nodes is taken first.
        const int32_t cells[8][2] = {{x - 1, y}, {x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y},
                                     {x + 1, y - 1}, {x + 1, y + 1}, {x, y - 1}, {x, y + 1}};
        for (const auto& cell : cells)
            if (Halvo_PathNode* node = GetNode(cell[0], cell[1])) neighbourList.push_back(node);
        return neighbourList;
    }

    static Halvo_PathNode* GetLowestFCostNode(const std::vector<Halvo_PathNode*>& pathNodeList) {
        // The list must not be empty, which the loop condition in FindPath ensures.
        Halvo_PathNode* lowest = pathNodeList[0];
        for (Halvo_PathNode* node : pathNodeList)
            if (node->fCost < lowest->fCost) lowest = node;
        return lowest;
    }

    static int32_t CalculateDistance(const Halvo_PathNode* a, const Halvo_PathNode* b) {
        const uint32_t xDistance = static_cast<uint32_t>(std::llabs(static_cast<int64_t>(a->x) - b->x));
        const uint32_t yDistance = static_cast<uint32_t>(std::llabs(static_cast<int64_t>(a->y) - b->y));
        const uint32_t remaining = xDistance > yDistance ? xDistance - yDistance : yDistance - xDistance;
        // The sum wraps at 32 bits: (0,0) to (3,1) gives 900000000 + 20 = 900000020, but (0,0) to
        // (3,3) gives 2700000000, which reads back as -1594967296. In signed arithmetic that
        // overflow would be undefined.
        return Wrap(static_cast<uint32_t>(MOVE_DIAGONAL_COST) * std::min(xDistance, yDistance) +
                    static_cast<uint32_t>(MOVE_STRAIGHT_COST) * remaining);
    }

    static std::vector<Halvo_PathNode*> CalculatePath(Halvo_PathNode* endNode) {
        std::vector<Halvo_PathNode*> path{endNode};
        for (Halvo_PathNode* node = endNode; node->cameFromNode; node = node->cameFromNode) path.push_back(node->cameFromNode);
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    static int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }
    static bool Contains(const std::vector<Halvo_PathNode*>& list, const Halvo_PathNode* node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    }
};
