#pragma once
// The inventory page's parts, one file each, which BuildInventory (InventoryContent.cpp) puts together
// in this order: the tab bar, the tab pages with their cells, the page's view, the video-skin offer.
#include <array>
#include <vector>

#include "engine/objects/GameObject.h"
#include "flow/scenes/InventoryContent.h"
#include "flow/scenes/InventoryPageView.h"

class GameManager;
class InventoryManager;
class InventoryTabManager;

namespace MainSceneNew::InventoryParts {

// The tabs' names, in English (the fallback of their text ids).
inline constexpr std::array<const char*, 4> kTabNames{"OFFICERS", "DOGS", "CARS", "GUNS"};

// The bar of the four tabs on `page`, with their buy-ready marks in the game manager's list; the
// screen hears the tab clicks. Returns what the page view mirrors of each tab button.
std::vector<InventoryPageView::TabView> BuildTabBar(engine::GameObject& managers, engine::GameObject& page,
                                                    InventoryManager& inventory, GameManager& game);
// The four tab pages side by side, with one cell per item of the shipped tables.
void BuildTabPages(engine::GameObject& page, const InventoryTables& tables, InventoryManager& inventory, GameManager& game);
// The video-skin offer: a popup of the main page's queue, on its own canvas above the menu, and its
// button on the main page.
void BuildVideoSkinOffer(engine::GameObject& managers, engine::GameObject& page, const InventoryTables& tables,
                         InventoryTabManager& tabs);

// The shipped tables as the components read them.
std::vector<Rescue::WeaponData> WeaponTable(const std::vector<InventoryTables::Weapon>& rows);
std::vector<VideoSkinData> VideoOffers(const std::vector<InventoryTables::Offer>& rows);
std::vector<UpgradeManager::UpgradeItem> UpgradeItems(const std::vector<InventoryTables::Upgrade>& rows);

}  // namespace MainSceneNew::InventoryParts
