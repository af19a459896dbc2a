/*
 * Stores the headline, result callback and level kind for a showing; a new showing replaces the
 * previous callback without calling it.
 */
#include "flow/FailPanelManager.h"

#include <utility>

void FailPanelManager::SetNewspaper(FailNewsTitle title, const std::string& special) {
    newsTitle = title;
    specialTitle = special;
}

void FailPanelManager::Show(std::function<void(bool)> onDialogResult, bool mainLevel) {
    _onDialogResult = std::move(onDialogResult);
    IsOpen = true;
    isMainLevel = mainLevel;
}

void FailPanelManager::ShowOperation(bool, std::function<void(bool)> onDialogResult) {
    _onDialogResult = std::move(onDialogResult);
    isMainLevel = false;
}
