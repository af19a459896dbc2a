/*
 * Turns a preset index or the previewed rate into an x position for the strip; both routes end in
 * Place, which leaves y alone.
 */
#include "core/ui/ProgressUI.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "core/utils/HelperGeneral.h"
#include "engine/ui/RectTransform.h"

void ProgressUI::SetScrollRate(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(scrollRateByShow.size())) {
        Zelta::Utils::ZeltaLogger::LogWarning("ProgressUI: no scroll rate " + std::to_string(index) + "; the content stays.", this);
        return;
    }
    Place(scrollRateByShow[static_cast<size_t>(index)]);
}

void ProgressUI::OnValidate() { Place(rate); }

void ProgressUI::Place(float value) {
    engine::RectTransform* rect = contentRect.Get();
    if (!rect) return;
    // Not clamped: with a range of 0 to -800, a rate of 0.25 gives -200 and 1.5 gives -1200.
    const float x = ZeltaSDK::Helper::Remap(value, 0.0f, 1.0f, minValue, maxValue);
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
