#pragma once
// A heat-map cell: a value kept within 0..100.
#include <cstdint>
#include <string>

#include "minigames/stadium/grid/Halvo_Grid.h"

class HeatMapGridObject {
public:
    static constexpr int32_t MIN = 0;
    static constexpr int32_t MAX = 100;

    Halvo_Grid<HeatMapGridObject>* grid = nullptr;  // not owned
    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;

    HeatMapGridObject(Halvo_Grid<HeatMapGridObject>* grid, int32_t x, int32_t y) : grid(grid), x(x), y(y) {}

    // Clamped to MIN..MAX (summed wide, so a huge step cannot overflow), then the cell's change is raised.
    void AddValue(int32_t addValue);
    float GetValueNormalized() const { return static_cast<float>(value) / MAX; }
    std::string ToString() const { return std::to_string(value); }
};
