#pragma once
// A width x height grid of square cells on the ground plane (x along world +X, y along world +Z), with
// conversions between world positions and cells, bounds-guarded reads and writes, and a change event.
// Value cells (bool, int) are stored as they are; object cells as shared pointers, "none" being null,
// so a cell object handed out (a route's node) never outlives its memory.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Event.h"

template <class TGridObject>
class Halvo_Grid {
public:
    using Cell = std::conditional_t<std::is_class_v<TGridObject>, std::shared_ptr<TGridObject>, TGridObject>;
    using CreateGridObject = std::function<Cell(Halvo_Grid&, int32_t, int32_t)>;

    struct OnGridValueChangedEventArgs {
        int32_t x = 0;
        int32_t y = 0;
    };
    // Subscribers get the grid and the changed cell, in subscription order.
    engine::Event<Halvo_Grid&, OnGridValueChangedEventArgs> OnGridValueChanged;

    Halvo_Grid(int32_t width, int32_t height, float cellsize, engine::Vector3 originPosition,
               const CreateGridObject& createGridObject)
        : width(width), height(height), cellSize(cellsize), originPosition(originPosition) {
        if (width < 0 || height < 0) {
            engine::Debug::LogError(fmt::format("Halvo_Grid: a {} x {} grid cannot exist; it is made empty", width, height));
            this->width = 0;
            this->height = 0;
        }
        gridArray = std::make_unique<Cell[]>(static_cast<size_t>(this->width) * static_cast<size_t>(this->height));
        for (int32_t x = 0; x < this->width; ++x)
            for (int32_t y = 0; y < this->height; ++y)
                gridArray[Index(x, y)] = createGridObject ? createGridObject(*this, x, y) : Cell{};
    }
    // Cells refer back to their grid, so it stays where it was made.
    Halvo_Grid(const Halvo_Grid&) = delete;
    Halvo_Grid& operator=(const Halvo_Grid&) = delete;

    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    float GetCellSize() const { return cellSize; }
    engine::Vector3 GetOriginPosition() const { return originPosition; }

    // The cell's outer corner at the origin's height; no bounds check.
    engine::Vector3 GetWorldPosition(int32_t x, int32_t y) const {
        return engine::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(y)) * cellSize + originPosition;
    }

    // Floors toward negative infinity; world Y is ignored. The quotient is saturated into the int32 range
    // first (NaN to the lowest value), so a far position still lands outside the grid.
    void GetXY(engine::Vector3 worldPosition, int32_t& x, int32_t& y) const {
        x = SaturatedFloor((worldPosition.x - originPosition.x) / cellSize);
        y = SaturatedFloor((worldPosition.z - originPosition.z) / cellSize);
    }

    bool IsInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    void SetGridObject(int32_t x, int32_t y, Cell value) {
        if (!IsInside(x, y)) return;
        gridArray[Index(x, y)] = std::move(value);
        TriggerGridObjectChanged(x, y);
    }
    void SetValue(int32_t x, int32_t y, Cell value) { SetGridObject(x, y, std::move(value)); }
    void SetGridObject(engine::Vector3 worldPosition, Cell value) {
        int32_t x, y;
        GetXY(worldPosition, x, y);
        SetGridObject(x, y, std::move(value));
    }
    void SetValue(engine::Vector3 worldPosition, Cell value) {
        engine::Debug::Log(fmt::format("Mouse Position: ({:.2f}, {:.2f}, {:.2f})", worldPosition.x, worldPosition.y,
                                       worldPosition.z));
        int32_t x, y;
        GetXY(worldPosition, x, y);
        SetValue(x, y, std::move(value));
    }

    // The cell, or the type's default (null, false, 0) outside the grid.
    Cell GetGridObject(int32_t x, int32_t y) const { return IsInside(x, y) ? gridArray[Index(x, y)] : Cell{}; }
    Cell GetValue(int32_t x, int32_t y) const { return GetGridObject(x, y); }
    Cell GetGridObject(engine::Vector3 worldPosition) const {
        int32_t x, y;
        GetXY(worldPosition, x, y);
        return GetGridObject(x, y);
    }
    Cell GetValue(engine::Vector3 worldPosition) const { return GetGridObject(worldPosition); }

    // The cells column by column (index x * height + y), for readers that walk the whole grid.
    const Cell* Cells() const { return gridArray.get(); }

    // Raised as asked, without a bounds check: a cell object calls it after changing itself.
    void TriggerGridObjectChanged(int32_t x, int32_t y) { OnGridValueChanged.Invoke(*this, OnGridValueChangedEventArgs{x, y}); }

private:
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * static_cast<size_t>(height) + y; }
    static int32_t SaturatedFloor(float quotient) {
        const float floored = std::floor(quotient);
        if (std::isnan(floored) || floored <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
        if (floored >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
        return static_cast<int32_t>(floored);
    }

    int32_t width;
    int32_t height;
    float cellSize;
    engine::Vector3 originPosition;
    std::unique_ptr<Cell[]> gridArray;
};
