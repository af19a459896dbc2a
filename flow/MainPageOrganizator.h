#pragma once
// The main page's request queue. For now what the level flow and the boosts call: closing whatever
// it shows when a level starts, the end report, and filing a popup request (kept in popupQueue).
// The queue's run comes with the main menu.
#include <deque>

#include "core/runtime/Singleton.h"
#include "flow/PopupType.h"

class MainPageOrganizator : public Singleton<MainPageOrganizator> {
public:
    // The popup types filed and not yet shown, oldest first.
    std::deque<PopupType> popupQueue;

    void CloseAll();
    void OnActivePopupEnded();
    void SendPopupRequest(PopupType type, bool overrideIsHomePage);
};
