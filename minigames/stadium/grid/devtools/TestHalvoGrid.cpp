/*
 * Builds three grids of the same size side by side along z and edits the cell under the pointer
 * each frame. Edits go through the grids and their cells, whose change events mark the attached
 * visuals for a redraw, so nothing here draws directly.
 */
#include "minigames/stadium/grid/devtools/TestHalvoGrid.h"

#ifdef ZELTA_DEVELOPER_BUILD
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "minigames/stadium/grid/Halvo_Helpers.h"

void TestHalvoGrid::Start() {
    grid = std::make_shared<Halvo_Grid<HeatMapGridObject>>(
        x, y, cellSize, engine::Vector3(0.0f, 0.0f, 10.0f),
        [](Halvo_Grid<HeatMapGridObject>& g, int32_t cx, int32_t cy) { return std::make_shared<HeatMapGridObject>(&g, cx, cy); });
    // The members x and y are the grid's size in cells; cx and cy in the factories are a single
    // cell's coordinates.
    boolGrid = std::make_shared<Halvo_Grid<bool>>(x, y, cellSize, engine::Vector3(0.0f, 0.0f, 0.0f),
                                                  [](Halvo_Grid<bool>&, int32_t, int32_t) { return false; });
    stringGrid = std::make_shared<Halvo_Grid<StringGridObject>>(
        x, y, cellSize, engine::Vector3(0.0f, 0.0f, -10.0f),
        [](Halvo_Grid<StringGridObject>& g, int32_t cx, int32_t cy) { return std::make_shared<StringGridObject>(&g, cx, cy); });
    if (!detectionCamera) engine::Debug::LogError("TestHalvoGrid: no detection camera; the pointer edits nothing", this);
    // The visuals draw at once in SetGrid, so the grids have to be built first.
    if (auto* visual = heatMapBoolVisual.Get()) visual->SetGrid(boolGrid);
    if (auto* visual = heatMapGenericVisual.Get()) visual->SetGrid(grid);
}

void TestHalvoGrid::Update() {
    // Start makes all three grids together, so testing one covers the others.
    if (!grid) return;
    auto* camera = detectionCamera.Get();
    if (!camera) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 point =
        Halvo_Helpers::GetMouseWorldPositionWithZ(engine::Vector3(mouse.x, mouse.y, 10.0f), camera);
    if (engine::Input::GetMouseButtonDown(0)) {
        boolGrid->SetGridObject(point, true);
        // Twenty presses take a cell from 0 to its limit of 100.
        if (auto cell = grid->GetGridObject(point)) cell->AddValue(5);
    }
    if (auto cell = stringGrid->GetGridObject(point)) {
        // Key names are lower case while the stored text is upper case: 'B' - 'A' + 'a' gives "b".
        for (const char* letter : {"A", "B", "C"})
            if (engine::Input::GetKeyDown(std::string(1, static_cast<char>(letter[0] - 'A' + 'a')))) cell->AddLetter(letter);
        for (const char* number : {"1", "2", "3"})
            if (engine::Input::GetKeyDown(number)) cell->AddNumber(number);
    }
}
#endif
