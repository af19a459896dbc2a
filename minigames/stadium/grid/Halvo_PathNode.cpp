/*
 * Stores a node's walkability and, when it has a grid, reports its cell as changed.
 */
#include "minigames/stadium/grid/Halvo_PathNode.h"

void Halvo_PathNode::SetIsWalkable(bool value) {
    isWalkable = value;
    if (grid) grid->TriggerGridObjectChanged(x, y);
}
