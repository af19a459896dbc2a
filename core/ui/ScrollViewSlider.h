#pragma once
// Drives a scroll content from a transform's height: at every physics step the content's anchored y
// is that height times maxScrollValue.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class ScrollViewSlider : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::Transform> grid;        // its children are counted
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Transform> slideValue;  // its local height is the rate
    float maxScrollValue = 0.0f;

    float rate = 0.0f;
    int32_t objectCount = 0;

    void Awake() override;
    void FixedUpdate() override;
    void SetRate(float value) { rate = value; }

private:
    void Place();
};
