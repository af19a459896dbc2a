/*
 * Shows a row of progress dots and fits the row and its background to them. Init first switches
 * the dots, caps and background on or off and sets their sprites, then measures what is visible,
 * so the showing must stay ahead of the measuring.
 */
#include "progression/RoadmapManager.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

void Show(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (auto* r = rect.Get()) r->gameObject().SetActive(active);
}

void SetSprite(const engine::Ref<engine::RectTransform>& rect, const std::string& sprite) {
    if (auto* r = rect.Get())
        if (auto* image = r->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

// A hidden part, or one under a hidden parent, takes no room in the row.
float ShownWidth(const engine::Ref<engine::RectTransform>& rect) {
    const auto* r = rect.Get();
    return r && r->gameObject().activeInHierarchy() ? r->rect().width : 0.0f;
}

}  // namespace

void RoadmapManager::Init(int32_t data) {
    _data = data;
    if (roadCount <= 0) {
        // No dot to be current: nothing sensible to show.
        engine::Debug::LogError("RoadmapManager: roadCount must be positive.", this);
        return;
    }
    // The count wraps to a new row of dots: with roadCount 5, data 7 makes dot 2 current and dots
    // 0 and 1 passed, while -1 gives dot 4.
    const int32_t current = ((data % roadCount) + roadCount) % roadCount;
    for (size_t k = 0; k < roadmapItems.size(); ++k) {
        const auto dot = static_cast<int32_t>(k);
        Show(roadmapItems[k], dot < roadCount);
        SetSprite(roadmapItems[k], dot == current ? currentSprite : dot < current ? preSprite : nextSprite);
    }
    Show(headOfRoad, showHeadOfRoad);
    Show(endOfRoad, showEndOfRoad);
    Show(backImg, showBackground);
    SetSprite(endOfRoad, endSprite);
    SetSprite(headOfRoad, headSprite);

    if (!_horizontalLayout) _horizontalLayout = gameObject().GetComponentInChildren<engine::HorizontalLayoutGroup>(true);
    engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
    if (!layout) return;
    const float spacing = layout->spacing;
    float sum = ShownWidth(headOfRoad) + ShownWidth(endOfRoad);
    // Each visible dot brings one spacing, and the one too many is taken off below. Five dots of
    // 20 with spacing 10 and no caps sum to 150, so the row is 140 wide and the background 180.
    for (const auto& dot : roadmapItems)
        if (dot && dot->gameObject().activeInHierarchy()) sum += dot->rect().width + spacing;
    const float height = !roadmapItems.empty() && roadmapItems.front() ? roadmapItems.front()->rect().height : 0.0f;
    if (auto* row = layout->gameObject().GetComponent<engine::RectTransform>())
        row->SetSizeDelta({sum - spacing, height});
    if (showBackground)
        if (auto* back = backImg.Get()) back->SetSizeDelta({sum - spacing + 40.0f, back->sizeDelta().y});
}
