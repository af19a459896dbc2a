#pragma once
// The main menu's tab bar. For now what the request queue, the tutorial overlay and the skin focus
// panel use: the selected tab (2 is home) and the calls that switch tabs. The bar itself comes with
// the main menu.
#include <cstdint>

#include "core/runtime/Singleton.h"

class HomeLayoutManager : public Singleton<HomeLayoutManager> {
public:
    int32_t SelectedButtonIndex = 2;

    // Fires the current tab's hide action and the show action of `index`.
    void OnButtonFirePageClick(int32_t index);
    // Selects the tab `index`.
    void OnButtonClick(int32_t index);
    // Shows or hides the bar's lock overlay.
    void SetLockPanel(bool value);
    // Hides the bar when it is shown.
    void Close();
};
