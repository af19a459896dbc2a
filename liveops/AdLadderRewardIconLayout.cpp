/*
 * Arranges the active children in a grid around the parent's centre. Apply collects the children
 * that qualify, works out each position from their number and its index, and passes it to Set,
 * which centres the anchors and pivot before moving the rectangle. The buffer is shared by all
 * instances and cleared before and after use, so it holds pointers only while Apply runs.
 */
#include "liveops/AdLadderRewardIconLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/AdLadderRewardIcon.h"

std::vector<engine::RectTransform*> AdLadderRewardIconLayout::_buf = [] {
    std::vector<engine::RectTransform*> buffer;
    buffer.reserve(8);
    return buffer;
}();
const engine::Vector2 AdLadderRewardIconLayout::_center{0.5f, 0.5f};

void AdLadderRewardIconLayout::OnEnable() {
    if (applyWhenEnabled) Apply();
}

void AdLadderRewardIconLayout::Apply() {
    _buf.clear();
    engine::GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        engine::GameObject* child = self.GetChild(i);
        if (!child || !child->activeSelf()) continue;
        if (requireIconComponent && !child->GetComponent<AdLadderRewardIcon>()) continue;
        if (auto* rect = engine::RectTransform::Of(*child)) _buf.push_back(rect);
    }
    const int n = static_cast<int>(_buf.size());
    const float h = horizontalSpacing / 2.0f;
    const float v = verticalSpacing / 2.0f;
    for (int i = 0; i < n; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        switch (n) {
            case 1: break;
            case 2: x = i == 0 ? -h : h; break;
            case 3:
                x = i == 0 ? -h : (i == 1 ? h : 0.0f);
                y = i < 2 ? v : -v;
                break;
            case 4:
                x = i % 2 == 0 ? -h : h;
                y = i < 2 ? v : -v;
                break;
            default: {
                const int rows = (n + 1) / 2;
                x = (n % 2 == 1 && i == n - 1) ? 0.0f : (i % 2 == 0 ? -h : h);
                // Whole-number i / 2 is the row. Five pairs at spacing 200 make 3 rows at y 200, 0
                // and -200, with the fifth alone at x 0.
                y = v * static_cast<float>(rows - 1) - verticalSpacing * static_cast<float>(i / 2);
                break;
            }
        }
        Set(*_buf[static_cast<size_t>(i)], x, y);
    }
    _buf.clear();
}

void AdLadderRewardIconLayout::Set(engine::RectTransform& rect, float x, float y) {
    auto near = [](engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; };
    if (!(near(rect.anchorMin(), _center) && near(rect.anchorMax(), _center) && near(rect.pivot(), _center))) {
        // The size is read before the anchors move: sizeDelta is relative to the anchors and
        // equals the real size only once they meet in one point.
        const engine::Rect r = rect.rect();
        const float width = r.width;
        const float height = r.height;
        rect.SetAnchorMin(_center);
        rect.SetAnchorMax(_center);
        rect.SetPivot(_center);
        rect.SetSizeDelta({width, height});
    }
    rect.SetAnchoredPosition({x, y});
}
