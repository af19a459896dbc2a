#pragma once
// Bus keys of the main menu.
#include <string_view>

namespace Zelta::Events {

class MenuEvents {
public:
    MenuEvents() = delete;
    static constexpr std::string_view SHOW_MAINMENU = "menu_events.show_mainmenu";
    static constexpr std::string_view HIDE_MAINMENU = "menu_events.hide_mainmenu";
    static constexpr std::string_view SETUP_ROADMAP = "menu_events.setup_roadmap";
};

}  // namespace Zelta::Events
