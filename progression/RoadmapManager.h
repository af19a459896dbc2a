#pragma once
// A row of progress dots: the dots before the current one show as passed, the current one as
// current, the rest as coming; optional caps at both ends and an optional background. The row is
// resized to what it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class UIText;
}  // namespace engine

class RoadmapManager : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::RectTransform> headOfRoad;
    engine::Ref<engine::RectTransform> endOfRoad;
    std::vector<engine::Ref<engine::RectTransform>> roadmapItems;  // left to right, each with an image
    engine::Ref<engine::RectTransform> backImg;
    engine::Ref<engine::UIText> title;  // not read
    std::string titlePrefix;            // not read
    std::string titleSuffix;            // not read
    bool showNumber = false;            // not read
    std::string preSprite;
    std::string currentSprite;
    std::string nextSprite;
    std::string headSprite;
    std::string endSprite;
    int32_t roadCount = 5;
    bool showBackground = false;
    bool showHeadOfRoad = false;
    bool showEndOfRoad = false;

    int32_t _data = 0;
    // Found among the children on first use when not set.
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayout;

    // Shows `data` (how many have passed) and resizes the row.
    void Init(int32_t data);
};
