#pragma once
// Draws a grid of heat-map cells (their normalised value across the gradient) as a mesh of cell quads.
#include "minigames/stadium/grid/HeatMapGridObject.h"
#include "minigames/stadium/grid/devtools/Halvo_GridMeshVisual.h"

class Halvo_HeatMapGenericVisual : public Halvo_GridMeshVisual<HeatMapGridObject> {
public:
    void UpdateHeatMapVisual();

protected:
    void BuildMesh() override { UpdateHeatMapVisual(); }
};
