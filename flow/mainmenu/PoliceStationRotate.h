#pragma once
// Turns the police-station model about its vertical axis with horizontal swipes that start off the
// UI: the model eases 40 % of the way toward the dragged angle each frame.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

class PoliceStationRotate : public engine::Behaviour {
public:
    float swipeWidth = 500.0f;  // pointer units for a 40 degree turn

    void Update() override;

private:
    bool _dragging = false;
    engine::Vector3 _startEuler;
    float _startX = 0.0f;
};
