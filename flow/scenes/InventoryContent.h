#pragma once
// The inventory page of the bottom bar: the four tabs of cells, the tab bar, the purchase button and
// the previewed item's name, over the inventory data and screen components on the managers object.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/objects/GameObject.h"
#include "progression/InventoryEnums.h"
#include "progression/UpgradeManager.h"
#include "progression/VideoSkin.h"

class InventoryManager;
class GameManager;

namespace MainSceneNew {

// Each cell's unlock type, by tab and item; the amounts are the saved InventoryAmounts.
const std::array<std::array<InventoryEnums::InventoryType, 12>, 4>& InventoryCellTypes();
// The number of items of each tab: officers, dogs, cars, guns.
inline constexpr std::array<int32_t, 4> kInventoryRowLengths{12, 10, 12, 12};

// The skins the video offer gives, by tab (characters, dogs, cars).
std::vector<VideoSkinData> VideoOfferTable();
// The upgrade shop's items with their level prices: car, officer, dog.
std::vector<UpgradeManager::UpgradeItem> UpgradeTable();

// Places the inventory screen on `managers` and its cells on `page` (the bottom bar's inventory page),
// and fills the game manager's inventory lists.
InventoryManager& BuildInventory(engine::GameObject& managers, engine::GameObject& page, GameManager& game);

}  // namespace MainSceneNew
