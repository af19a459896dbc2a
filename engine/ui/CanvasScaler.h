#pragma once
// Scales a root canvas with the screen: the scale factor blends the width and height ratios to the
// reference resolution logarithmically, by `matchWidthOrHeight` (0 width, 1 height).
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    CanvasScaler();
    ~CanvasScaler() override;

    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;

    // The factor for a screen of that size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    // Sets the canvas's scale factor for the device's screen.
    void Apply();

    void OnEnable() override { Apply(); }
};

}  // namespace engine
