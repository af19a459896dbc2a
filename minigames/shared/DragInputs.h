#pragma once
// Drag tuning shared by the levels that steer an object with a finger (the radar's aim, the
// searchlight): the bounds of the steered local x and local z (the y pair), how many screen pixels
// make one local unit and how fast the object follows.
struct DragInputs {
    float xMin = -1.0f;
    float xMax = 1.0f;
    float yMin = -1.0f;
    float yMax = 1.0f;
    // Pointer pixels per local unit.
    float interpolationDivider = 100.0f;
    // Follow rate per second.
    float interpolationSpeed = 10.0f;
};
