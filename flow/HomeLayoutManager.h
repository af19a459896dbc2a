#pragma once
// The main menu's tab bar. For now what the request queue reads: the selected tab (2 is home).
// The bar itself comes with the main menu.
#include <cstdint>

#include "core/runtime/Singleton.h"

class HomeLayoutManager : public Singleton<HomeLayoutManager> {
public:
    int32_t SelectedButtonIndex = 2;
};
