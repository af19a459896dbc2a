/*
 * Pulls the target's laid-out size onto this object's own rectangle. Start and OnValidate copy at
 * once, and LateUpdate copies again when it sees a difference. Both paths first go through
 * OwnRect, which yields null unless the object and its target are usable.
 */
#include "core/ui/SizeFitterX.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace {
// Smaller differences are ignored, so rounding noise does not force a layout rebuild every frame.
constexpr float kChange = 0.01f;
}  // namespace

engine::RectTransform* SizeFitterX::OwnRect() {
    auto* own = dynamic_cast<engine::RectTransform*>(&gameObject().transform());
    // Logged once per component, because LateUpdate asks again every frame.
    if ((!own || !_targetRectTransform) && !reportedMissing_) {
        engine::Debug::LogError("[SizeFitterX] " + gameObject().name + (own ? " has no target" : " is not a UI element"),
                                this);
        reportedMissing_ = true;
    }
    return own && _targetRectTransform ? own : nullptr;
}

void SizeFitterX::Start() { Resize(); }

void SizeFitterX::Resize() {
    auto* own = OwnRect();
    if (!own) return;
    engine::RectTransform& target = *_targetRectTransform;
    // Pending layout is settled first; reading the size earlier could copy a stale one.
    engine::Canvas::ForceUpdateCanvases();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(target);
    const engine::Vector2 size = target.rect().size();
    if (_mode != SizeFitterXMode::Height) own->SetSizeWithCurrentAnchors(0, size.x);
    if (_mode != SizeFitterXMode::Width) own->SetSizeWithCurrentAnchors(1, size.y);
    lastCopied_ = size;
}

void SizeFitterX::LateUpdate() {
    auto* own = OwnRect();
    if (!own) return;
    const engine::Vector2 size = _targetRectTransform->rect().size();
    bool changed = false;
    switch (_mode) {
        case SizeFitterXMode::Width:
            changed = std::fabs(size.x - lastCopied_.x) > kChange;
            break;
        case SizeFitterXMode::Height:
            changed = std::fabs(size.y - lastCopied_.y) > kChange;
            break;
        case SizeFitterXMode::Both: {
            // Compares with the own rectangle, so a resize of this object from elsewhere is
            // noticed too; the single-side modes compare with the last copy.
            const engine::Vector2 mine = own->rect().size();
            changed = std::fabs(size.x - mine.x) > kChange || std::fabs(size.y - mine.y) > kChange;
            break;
        }
    }
    if (changed) Resize();
}
