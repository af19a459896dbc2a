#pragma once
// One entry of a home screen's data table: whether its button is unlocked and its label.
#include <string>

namespace ZeltaSDK::UI {

struct HomeScreenDatas {
    bool unlocked = false;
    std::string panelName;  // empty keeps the button's own label
};

}  // namespace ZeltaSDK::UI
