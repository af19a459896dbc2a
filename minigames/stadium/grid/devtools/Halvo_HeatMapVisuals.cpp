// The mesh builds of the three heat maps and the path-finding grid: one quad per cell, column by column.
#include <algorithm>
#include <vector>

#include "minigames/stadium/grid/Halvo_Helpers.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapBoolVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapGenericVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_PathfindingVisual.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// A quad per cell at its centre, of the cell's size, with both uv corners at (u, 0).
template <class TGridObject, class ValueOf>
void BuildHeatMap(const Halvo_Grid<TGridObject>& grid, engine::Mesh& mesh, ValueOf valueOf) {
    const int32_t width = grid.GetWidth();
    const int32_t height = grid.GetHeight();
    const float cellSize = grid.GetCellSize();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // The arrays are sized for the whole grid first, because the loop below writes each quad by
    // index and does not append.
    Halvo_Helpers::CreateEmptyMeshArrays(width * height, vertices, uvs, triangles);
    const Vector3 quadSize(cellSize, 0.0f, cellSize);
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            // The value picks a point along u and v stays 0. Both corners share that point, so a
            // whole quad takes one colour of the gradient.
            const Vector2 uv(valueOf(grid.GetGridObject(x, y)), 0.0f);
            // Quad x * height + y keeps the cells apart: in a grid 3 wide and 4 high, cell (2, 1)
            // is quad 9 and the last cell (2, 3) is quad 11 of 12.
            Halvo_Helpers::AddToMeshArrays(vertices, uvs, triangles, x * height + y,
                                           grid.GetWorldPosition(x, y) + Vector3(cellSize, 0.0f, cellSize) * 0.5f,
                                           0.0f, quadSize, uv, uv);
        }
    }
    // The vertices go in before the triangles that index into them.
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
}

}  // namespace

void Halvo_HeatMapVisual::UpdateHeatMapVisual() {
    if (!grid || !mesh) return;
    // The division is done in float, so 25 gives 0.25; a value outside 0..100, such as 150, is
    // held at the end of the gradient.
    BuildHeatMap(*grid, *mesh, [](int32_t value) { return std::clamp(static_cast<float>(value) / 100.0f, 0.0f, 1.0f); });
}

Halvo_HeatMapBoolVisual::Halvo_HeatMapBoolVisual(std::shared_ptr<Halvo_Grid<bool>> grid, engine::MeshFilter& meshFilter) {
    // The mesh must exist before SetGrid, whose first Rebuild does nothing without one. If Awake
    // runs later, MakeMesh finds this mesh and keeps it.
    MakeMesh(&meshFilter);
    SetGrid(std::move(grid));
}

void Halvo_HeatMapBoolVisual::UpdateHeatMapVisual() {
    if (!grid || !mesh) return;
    BuildHeatMap(*grid, *mesh, [](bool value) { return value ? 1.0f : 0.0f; });
}

void Halvo_HeatMapGenericVisual::UpdateHeatMapVisual() {
    if (!grid || !mesh) return;
    BuildHeatMap(*grid, *mesh, [](const std::shared_ptr<HeatMapGridObject>& cell) {
        // An empty cell is drawn like one of value 0.
        return cell ? cell->GetValueNormalized() : 0.0f;
    });
}

// Gives every cell a quad, walkable or not, so the quad index depends only on the cell's place and
// the arrays keep one size while walls come and go.
void Halvo_PathfindingVisual::UpdateVisual() {
    if (!grid || !mesh) return;
    const int32_t width = grid->GetWidth();
    const int32_t height = grid->GetHeight();
    const float cellSize = grid->GetCellSize();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    Halvo_Helpers::CreateEmptyMeshArrays(width * height, vertices, uvs, triangles);
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const auto node = grid->GetGridObject(x, y);
            // A missing node counts as not blocked.
            const bool blocked = node && !node->isWalkable;
            // A walkable cell gets a quad of size zero at its corner.
            const Vector3 size = blocked ? Vector3(cellSize, cellSize, cellSize) : Vector3::zero;
            const Vector3 at = blocked ? grid->GetWorldPosition(x, y) + Vector3::one * (cellSize * 0.5f)
                                       : grid->GetWorldPosition(x, y);
            Halvo_Helpers::AddToMeshArrays(vertices, uvs, triangles, x * height + y, at, 0.0f, size, Vector2::zero,
                                           Vector2::zero);
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
}

// Only the mesh is emptied. The grid and its listener stay, so the next change makes the active
// component draw the walls again.
void Halvo_PathfindingVisual::ResetGrid() {
    if (mesh) mesh->Clear();
}
