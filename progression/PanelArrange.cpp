/*
 * Spaces the children by the design height times the screen's aspect ratio, leaving them in place
 * when a size is unusable.
 */
#include "progression/PanelArrange.h"

#include "core/runtime/ZeltaLogger.h"
#include "engine/device/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

void PanelArrange::ArrangeChildren() {
    engine::Transform& self = gameObject().transform();
    if (self.childCount() == 0) return;
    const int height = engine::Screen::height();
    if (height <= 0 || defaultHeight <= 0.0f || defaultWidth <= 0.0f) {
        Zelta::Utils::ZeltaLogger::LogError("[PanelArrange] No screen or design height; the children stay where they are.");
        return;
    }
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    // The design width cancels out: on a 1080 × 2400 screen the aspect is 0.45, the step is 1920 ×
    // 0.45 = 864, and child 2 lands at 1728.
    const float width = defaultWidth * aspect / (defaultWidth / defaultHeight);
    for (size_t i = 0; i < self.childCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(self.GetChild(i)))
            child->SetAnchoredPosition({width * static_cast<float>(i), 0.0f});
}
