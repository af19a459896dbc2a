#pragma once
// Draws a grid of bools (true at the gradient's end) as a mesh of cell quads.
#include "engine/render/MeshFilter.h"
#include "minigames/stadium/grid/devtools/Halvo_GridMeshVisual.h"

class Halvo_HeatMapBoolVisual : public Halvo_GridMeshVisual<bool> {
public:
    Halvo_HeatMapBoolVisual() = default;
    // Makes the mesh, gives it to `meshFilter`, draws `grid` and follows it, in one go.
    Halvo_HeatMapBoolVisual(std::shared_ptr<Halvo_Grid<bool>> grid, engine::MeshFilter& meshFilter);

    void UpdateHeatMapVisual();

protected:
    void BuildMesh() override { UpdateHeatMapVisual(); }
};
