#pragma once
// Lays its object's children side by side, one screen width apart at the screen's own shape, so a
// strip of full-screen pages fits phones taller or wider than the designed 1080 × 1920.
#include "engine/objects/Behaviour.h"

class PanelArrange : public engine::Behaviour {
public:
    float defaultWidth = 1080.0f;
    float defaultHeight = 1920.0f;

    void Start() override { ArrangeChildren(); }
    // Child i goes to (width × i, 0); nothing without children or without a screen height.
    void ArrangeChildren();
};
