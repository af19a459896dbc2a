#pragma once
// Draws a grid of ints (0..100 across the gradient) as a mesh of cell quads.
#include "minigames/stadium/grid/devtools/Halvo_GridMeshVisual.h"

class Halvo_HeatMapVisual : public Halvo_GridMeshVisual<int32_t> {
public:
    void UpdateHeatMapVisual();

protected:
    void BuildMesh() override { UpdateHeatMapVisual(); }
};
