/*
 * Runs a tab bar in which one index addresses both the button list and the four lock states. Init
 * and OnForceButtonClick end in OnButtonClick, which turns locked tabs away with a toast or moves
 * the highlight and underline and tells onTabClickEvent. The lock states have to be set before
 * Init, because Init both draws them and obeys them.
 */
#include "progression/InventoryTabManager.h"

#include <string>

#include "core/localization/Localizator.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"

namespace {
constexpr int kTextTabLocked = 1306;
}

// The index is already stored as selected here, so forceEnter is what gets the final click past
// the "same tab" check. ReLocalize clears the highlight and therefore runs before that click.
void InventoryTabManager::Init(int32_t index) {
    selectedTabIndex = index;
    underlineSibling = index;
    ReLocalize();
    forceEnter = true;
    SetLockedButtons();
    OnButtonClick(selectedTabIndex);
}

void InventoryTabManager::OnButtonClick(int32_t index) {
    if (started) GameManager::PlayButtonClick();
    if (index < 0 || index >= static_cast<int32_t>(tabLockStates.size())) return;
    if (tabLockStates[static_cast<size_t>(index)]) {
        // Every tab names the dog bubble's level: the tabs open together in the level order.
        std::string text = Localizator::Localize(kTextTabLocked, "This tab opens at level XXX!");
        // showLevelIndex counts from zero: 4 is announced as level 5.
        const std::string level = std::to_string(dogData.showLevelIndex + 1);
        if (const size_t at = text.find("XXX"); at != std::string::npos) text.replace(at, 3, level);
        if (InGameNotiManager* toasts = InGameNotiManager::instance()) toasts->ShowMessage(text);
        return;
    }
    // Set only once a click is accepted, so the opening selection makes no click sound.
    started = true;
    if (!forceEnter && index == selectedTabIndex) return;
    forceEnter = false;
    horizontalLayoutGroup = false;
    for (TabButton& button : tabButtons) {
        button.nameSelected = false;
        button.nameScale = 1.0f;
    }
    selectedTabIndex = index;
    if (index < static_cast<int32_t>(tabButtons.size())) {
        tabButtons[static_cast<size_t>(index)].nameSelected = true;
        tabButtons[static_cast<size_t>(index)].nameScale = 1.1f;
    }
    underlineX = index;
    if (onTabClickEvent) onTabClickEvent(index);
}

void InventoryTabManager::OnForceButtonClick(int32_t index) {
    forceEnter = true;
    OnButtonClick(index);
}

void InventoryTabManager::SetLockedButtons() {
    for (size_t i = 0; i < tabButtons.size() && i < tabLockStates.size(); ++i)
        if (tabButtons[i].hasLock) tabButtons[i].lockShown = tabLockStates[i];
}

void InventoryTabManager::ReLocalize() {
    for (TabButton& button : tabButtons) {
        button.nameSelected = false;
        // Id 0 is the language's own name, not a tab's: such a button keeps its plain name.
        button.nameTxt = button.localID > 0 ? Localizator::Localize(button.localID, button.name) : button.name;
    }
}
