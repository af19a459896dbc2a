#pragma once
// Draws the unwalkable cells of a path-finding grid as quads one cell size above it.
#include "minigames/stadium/grid/Halvo_PathNode.h"
#include "minigames/stadium/grid/devtools/Halvo_GridMeshVisual.h"

class Halvo_PathfindingVisual : public Halvo_GridMeshVisual<Halvo_PathNode> {
public:
    void UpdateVisual();
    // Empties the mesh.
    void ResetGrid();
    void OnDestroy() override { Unsubscribe(); }

protected:
    void BuildMesh() override { UpdateVisual(); }
};
