/*
 * Moves a heat cell's value by a signed step and tells its grid.
 */
#include "minigames/stadium/grid/HeatMapGridObject.h"

#include <algorithm>

void HeatMapGridObject::AddValue(int32_t addValue) {
    value = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + addValue, MIN, MAX));
    if (grid) grid->TriggerGridObjectChanged(x, y);
}
