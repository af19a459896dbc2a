#pragma once
// Bounds and rates of the radar's aim.
namespace Levels::PullOver {

struct DragInputs {
    float xMin = -1.0f;
    float xMax = 1.0f;
    float yMin = -1.0f;
    float yMax = 1.0f;
    // Pointer pixels per aim unit.
    float interpolationDivider = 100.0f;
    // Follow rate per second.
    float interpolationSpeed = 10.0f;
};

}  // namespace Levels::PullOver
