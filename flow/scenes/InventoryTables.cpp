/*
 * Loads the shipped inventory tables and converts their rows into the types that the game's
 * components use. Each converter keeps the rows' order and returns a new list, so an empty table
 * gives an empty list. The two table functions at the end load the tables and convert one part of
 * them in a single step.
 */
#include "flow/scenes/InventoryContentParts.h"

#include "engine/resources/JsonResource.h"

namespace MainSceneNew {

namespace InventoryParts {

// The weapon records as the gun tab and the rescue read them.
std::vector<Rescue::WeaponData> WeaponTable(const std::vector<InventoryTables::Weapon>& rows) {
    std::vector<Rescue::WeaponData> table;
    for (const InventoryTables::Weapon& row : rows) {
        Rescue::WeaponData weapon;
        weapon.type = row.type;
        weapon.weaponID = row.weaponID;
        weapon.damage = row.damage;
        weapon.maxAmmo = row.maxAmmo;
        weapon.reFireDuration = row.reFireDuration;
        weapon.reloadSpeed = row.reloadSpeed;
        weapon.isBuckShot = row.isBuckShot;
        weapon.CanRapidFire = row.CanRapidFire;
        table.push_back(weapon);
    }
    return table;
}

std::vector<VideoSkinData> VideoOffers(const std::vector<InventoryTables::Offer>& rows) {
    std::vector<VideoSkinData> offers;
    for (const InventoryTables::Offer& row : rows) offers.push_back({row.type, row.whichIndex, row.sprites});
    return offers;
}

std::vector<UpgradeManager::UpgradeItem> UpgradeItems(const std::vector<InventoryTables::Upgrade>& rows) {
    std::vector<UpgradeManager::UpgradeItem> items;
    for (const InventoryTables::Upgrade& row : rows) {
        UpgradeManager::UpgradeItem item;
        item.itemType = row.itemType;
        // Each price becomes one upgrade level, in the order listed, with its flag starting at
        // false. An item without prices gets no levels.
        for (int32_t price : row.prices) item.upgradeLevels.push_back({price, false});
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace InventoryParts

// When the resource gives no value, default tables are returned, so callers need no failure check
// of their own.
InventoryTables InventoryTables::Load() {
    return engine::LoadJsonResource<InventoryTables>(kResource, "Inventory").value_or(InventoryTables{});
}

// Goes through the load on each call; a caller that needs several tables can load once and use the
// converters.
std::vector<VideoSkinData> VideoOfferTable() { return InventoryParts::VideoOffers(InventoryTables::Load().videoOffers); }

std::vector<UpgradeManager::UpgradeItem> UpgradeTable() { return InventoryParts::UpgradeItems(InventoryTables::Load().upgrades); }

}  // namespace MainSceneNew
