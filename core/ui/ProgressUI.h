#pragma once
// Places a content strip horizontally at one of a few preset rates (0..1 mapped onto a range).
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

class ProgressUI : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::RectTransform> contentRect;
    std::vector<float> scrollRateByShow;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float rate = 0.0f;  // the editor's preview

    // Anchored x = entry `index` of scrollRateByShow, mapped from 0..1 onto minValue..maxValue.
    void SetScrollRate(int32_t index);
    // The editor's preview of `rate`.
    void OnValidate();

private:
    void Place(float value);
};
