/*
 * Loads the game item list from its JSON resource and checks it for entries that could not work,
 * returning the findings as text instead of stopping.
 */
#include "progression/GameItemTable.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"
#include "progression/ItemUnlocker.h"

GameItemTable GameItemTable::Load() {
    return engine::LoadJsonResource<GameItemTable>(kResource, "ItemUnlocker").value_or(GameItemTable{});
}

// An empty result means the table passed. One item can add two lines, for example with a count of
// 0 and no icon.
std::vector<std::string> GameItemTable::Problems() const {
    std::vector<std::string> problems;
    if (items.size() != static_cast<size_t>(ItemUnlocker::kItemCount))
        problems.push_back(fmt::format("{} game items instead of {}", items.size(), ItemUnlocker::kItemCount));
    for (size_t i = 0; i < items.size(); ++i) {
        const GameItem& item = items[i];
        if (item.rewardCount <= 0) problems.push_back(fmt::format("game item {} adds nothing", i));
        if (item.localizationID <= 0 || item.gameItemName.empty() || item.itemIcon.empty())
            problems.push_back(fmt::format("game item {} lacks a name, text id or icon", i));
    }
    return problems;
}
