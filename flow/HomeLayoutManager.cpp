/*
 * Remembers the last non-negative button index clicked; the other calls have no effect.
 */
#include "flow/HomeLayoutManager.h"

void HomeLayoutManager::OnButtonFirePageClick(int32_t) {}

void HomeLayoutManager::OnButtonClick(int32_t index) {
    if (index >= 0) SelectedButtonIndex = index;
}

void HomeLayoutManager::SetLockPanel(bool) {}

void HomeLayoutManager::Close() {}
