#pragma once
// Keeps a UI rectangle inside a centred column of a reference aspect ratio, so a layout made for a
// tall phone does not spread over a wide screen (tablets, foldables). On a screen as tall as the
// reference or taller the rectangle keeps its captured placement; on a wider one its horizontal
// anchors and offsets are squeezed into the column, the vertical ones stay.
#include "engine/device/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

namespace engine {
class RectTransform;
}  // namespace engine

class AspectRatioConstrain : public engine::Behaviour {
public:
    // Screen width over height that the column keeps.
    float referenceAspect = 0.462f;

    // The placement the rectangle was authored with (CaptureCurrentAnchors records it).
    engine::Vector2 capturedAnchorMin;
    engine::Vector2 capturedAnchorMax;
    engine::Vector2 capturedOffsetMin;
    engine::Vector2 capturedOffsetMax;
    bool hasCaptured = false;

    // Records the rectangle's current anchors and offsets as its authored placement.
    void CaptureCurrentAnchors();
    // Places the rectangle for the current screen.
    void Apply();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::RectTransform* Rect();

    engine::ScreenAspectWatch screenAspect_{0.001f};
    bool reportedNoRect_ = false;
};
