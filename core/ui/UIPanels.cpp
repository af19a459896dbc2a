/*
 * Switches tabs: the index is checked against the buttons, the focus marker slides to the chosen
 * button's x, and the view with the same index is activated while the others are deactivated.
 */
#include "core/ui/UIPanels.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace ZeltaSDK::UI {

void UIPanels::ChangePanel(int32_t value) {
    if (value < 0 || static_cast<size_t>(value) >= scrollsButton.size()) {
        engine::Debug::LogWarning("UIPanels: there is no tab " + std::to_string(value) + ".", this);
        return;
    }
    engine::RectTransform* marker = focus.Get();
    engine::RectTransform* tab = scrollsButton[value].Get();
    if (marker && tab) {
        // Stops a slide still under way, so two tweens do not pull the marker's x at once when
        // tabs change within 0.2 s.
        _focusTween.Kill();
        _focusTween = engine::Tweens::AnchorPosX(*marker, tab->anchoredPosition().x, kFocusSeconds);
    }
    for (size_t i = 0; i < scrolls.size(); ++i)
        if (auto* view = scrolls[i].Get()) view->SetActive(static_cast<int32_t>(i) == value);
}

}  // namespace ZeltaSDK::UI
