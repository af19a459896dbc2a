#pragma once
// The main page's popup registry. For now what the popups call: the end report of the popup on
// screen. The registry itself comes with the main page's request queue.
#include "core/runtime/Singleton.h"

class PopupManager : public Singleton<PopupManager> {
public:
    // A popup is on screen.
    bool isPopupRunning = false;

    // The popup on screen closed: the registry is free again and the request queue goes on. Static
    // so that a popup can report its end even when the registry is not in the scene.
    static void OnActivePopupEnded();
};
