#pragma once
// The main page's request queue. For now what the level flow calls: closing whatever it shows when a
// level starts. The queue itself comes with the main menu.
#include "core/runtime/Singleton.h"

class MainPageOrganizator : public Singleton<MainPageOrganizator> {
public:
    void CloseAll();
    void OnActivePopupEnded();
};
