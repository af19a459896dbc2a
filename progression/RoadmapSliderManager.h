#pragma once
// The main page's experience bar. For now the redraw the main page asks for: the progress from the
// current rank's threshold reading as "XP/target"; the badges and the fill tween come with the
// progression features.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Slider;
class UIText;
}  // namespace engine

class RoadmapSliderManager : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::Slider> slider;  // 0 to 1
    engine::Ref<engine::UIText> sliderTxt;

    // Redraws the bar from the persisted experience and rank.
    void Refresh();
};
