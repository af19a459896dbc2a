#pragma once
// The main page's XP bar: the current rank's badge, the progress to the next rank's threshold as
// "XP/target" with a filling bar, the next rank's badge; "Completed!" once past the last threshold.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Slider;
class UIText;
}  // namespace engine
class RoadmapDataManager;

class RoadmapSliderManager : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Slider> slider;  // 0 to 1
    engine::Ref<engine::UIText> sliderTxt;
    std::vector<std::string> icons;  // one badge per rank; the last also marks a completed road
    engine::Ref<RoadmapDataManager> dataManager;
    engine::Ref<engine::Image> nextIconImg;
    engine::Ref<engine::Image> succScreenIcon;  // the badge on the level success screen

    engine::Tween _sliderTwn;

    // Redraws the bar from the stored experience and rank; a running fill is dropped.
    void Refresh();
    void Completed();
    void NotCompleted();
};
