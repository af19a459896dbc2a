/*
 * Applies a button's state to its separate parts; a part that is not set is skipped.
 */
#include "core/ui/HomeScreenButtons.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UIText.h"

namespace ZeltaSDK::UI {

void HomeScreenButtons::SetHomeScreenButton(bool unlocked, const std::string& which) {
    // Kept because HomeScreen::OpenUI reads it to choose between opening and coming soon.
    isUnlocked = unlocked;
    if (auto* go = icon.Get()) go->SetActive(unlocked);
    if (auto* go = soon.Get()) go->SetActive(!unlocked);
    SendNotification(false);
    if (!which.empty())
        if (auto* label = text.Get()) label->SetText(which);
}

// HomeScreen::OpenUI calls this on each button, with true for the chosen one.
void HomeScreenButtons::PlayButtonAnim(bool value) {
    if (auto* animator = button.Get()) animator->SetBool(kIsOpen, value);
}

void HomeScreenButtons::SendNotification(bool value) {
    if (auto* mark = noti.Get()) mark->SetActive(value);
}

}  // namespace ZeltaSDK::UI
