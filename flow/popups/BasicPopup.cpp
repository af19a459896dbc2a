/*
 * Switches one panel on and off, and reports the close to PopupManager before hiding the panel.
 */
#include "flow/popups/BasicPopup.h"

#include "engine/objects/GameObject.h"
#include "flow/popups/PopupManager.h"

void BasicPopup::ShowPopup() {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
}

void BasicPopup::OnCloseButtonEvent() {
    PopupManager::OnActivePopupEnded(*this);
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(false);
}
