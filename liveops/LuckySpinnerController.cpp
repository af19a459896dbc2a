#include "liveops/LuckySpinnerController.h"

#include "engine/objects/GameObject.h"
#include "flow/popups/PopupManager.h"

void LuckySpinnerController::ShowPopup() {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
}

void LuckySpinnerController::OnCloseButtonEvent() {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(false);
    PopupManager::OnActivePopupEnded(*this);
}
