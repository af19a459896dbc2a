#pragma once
// A developer's bench for the grids: a heat map, a bool grid and a text grid edited with the pointer
// (a press marks the bool cell and warms the heat cell) and the keys A, B, C and 1, 2, 3. Developer
// builds only.
#ifdef ZELTA_DEVELOPER_BUILD
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/HeatMapGridObject.h"
#include "minigames/stadium/grid/StringGridObject.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapBoolVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapGenericVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapVisual.h"

class TestHalvoGrid : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> detectionCamera;
    int32_t x = 0;
    int32_t y = 0;
    float cellSize = 1.0f;
    engine::Ref<Halvo_HeatMapVisual> heatMapVisual;
    engine::Ref<Halvo_HeatMapBoolVisual> heatMapBoolVisual;
    engine::Ref<Halvo_HeatMapGenericVisual> heatMapGenericVisual;
    std::shared_ptr<Halvo_Grid<HeatMapGridObject>> grid;
    std::shared_ptr<Halvo_Grid<bool>> boolGrid;
    std::shared_ptr<Halvo_Grid<StringGridObject>> stringGrid;

    void Start() override;
    void Update() override;
};
#endif
