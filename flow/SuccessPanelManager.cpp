/*
 * Tracks the open state in a static flag shared by all panels, and the level kind per panel; Show
 * reads none of its other arguments.
 */
#include "flow/SuccessPanelManager.h"

void SuccessPanelManager::Show(float, bool isMainLevel, std::optional<int32_t>, std::optional<int32_t>,
                               std::optional<int32_t>, std::optional<int32_t>) {
    IsOpen = true;
    _isMainLevel = isMainLevel;
}

void SuccessPanelManager::HideSuccessScreen() { IsOpen = false; }
