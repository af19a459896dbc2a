#pragma once
// The shipped game items (content/GameItems/GameItems.json), by GameItemType, which the main scene
// gives its ItemUnlocker.
#include <string>
#include <vector>

#include "progression/GameItem.h"

struct GameItemTable {
    static constexpr const char* kResource = "GameItems/GameItems";

    std::vector<GameItem> items;

    template <class F>
    static void JsonFields(F& field) {
        field("items", &GameItemTable::items);
    }

    // Empty, with a logged error, when the file is missing or unreadable: grants then add nothing.
    static GameItemTable Load();
    std::vector<std::string> Problems() const;
};
