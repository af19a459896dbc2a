#pragma once
// One countable game item as the designer sets it: its name, how many one grant adds, its text id
// and its icon.
#include <cstdint>
#include <string>

struct GameItem {
    std::string gameItemName;
    int32_t rewardCount = 1;
    int32_t localizationID = 0;
    std::string itemIcon;

    template <class F>
    static void JsonFields(F& field) {
        field("gameItemName", &GameItem::gameItemName);
        field("rewardCount", &GameItem::rewardCount);
        field("localizationID", &GameItem::localizationID);
        field("itemIcon", &GameItem::itemIcon);
    }
};
