#pragma once
// The inventory page of the bottom bar: the four tabs of cells, the tab bar, the purchase button and
// the previewed item's name, over the inventory data and screen components on the managers object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "minigames/chase/rescue/WeaponData.h"
#include "progression/InventoryEnums.h"
#include "progression/UpgradeManager.h"
#include "progression/VideoSkin.h"

class InventoryManager;
class GameManager;

namespace MainSceneNew {

// The number of items of each tab: officers, dogs, cars, guns.
inline constexpr std::array<int32_t, 4> kInventoryRowLengths{12, 10, 12, 12};

// The shipped inventory tables (content/Inventory/Inventory.json). Enums are their integer values.
struct InventoryTables {
    static constexpr const char* kResource = "Inventory/Inventory";

    // One cell: its unlock type (the amount is the saved InventoryAmounts) and pictures.
    struct Cell {
        InventoryEnums::InventoryType type = InventoryEnums::InventoryType::Gold;
        std::string icon;
        std::string darkIcon;  // the dark-skinned picture; empty when the item has none
        template <class F>
        static void JsonFields(F& field) {
            field("type", &Cell::type);
            field("icon", &Cell::icon);
            field("darkIcon", &Cell::darkIcon);
        }
    };
    struct Tab {
        std::vector<Cell> cells;
        template <class F>
        static void JsonFields(F& field) {
            field("cells", &Tab::cells);
        }
    };
    // One gun item's weapon, by item: pistols 0-2, semi-automatics 3-5, rifles 6-8, shotguns 9-11.
    struct Weapon {
        Rescue::WeaponType type = Rescue::WeaponType::Pistol;
        int32_t weaponID = 1;
        int32_t damage = 0;
        int32_t maxAmmo = 0;
        float reFireDuration = 0.0f;
        float reloadSpeed = 1.0f;
        bool isBuckShot = false;
        bool CanRapidFire = false;
        template <class F>
        static void JsonFields(F& field) {
            field("type", &Weapon::type);
            field("weaponID", &Weapon::weaponID);
            field("damage", &Weapon::damage);
            field("maxAmmo", &Weapon::maxAmmo);
            field("reFireDuration", &Weapon::reFireDuration);
            field("reloadSpeed", &Weapon::reloadSpeed);
            field("isBuckShot", &Weapon::isBuckShot);
            field("CanRapidFire", &Weapon::CanRapidFire);
        }
    };
    struct Position {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        template <class F>
        static void JsonFields(F& field) {
            field("x", &Position::x);
            field("y", &Position::y);
            field("z", &Position::z);
        }
    };
    // The skins the video offer gives for one tab (characters, dogs, cars).
    struct Offer {
        VideoSkinType type = VideoSkinType::Char;
        std::vector<int32_t> whichIndex;
        std::vector<std::string> sprites;
        template <class F>
        static void JsonFields(F& field) {
            field("type", &Offer::type);
            field("whichIndex", &Offer::whichIndex);
            field("sprites", &Offer::sprites);
        }
    };
    // Gold for each level of one upgrade-shop item, level 0 first.
    struct Upgrade {
        UpgradeManager::UpgradeItemType itemType = UpgradeManager::UpgradeItemType::Car;
        std::vector<int32_t> prices;
        template <class F>
        static void JsonFields(F& field) {
            field("itemType", &Upgrade::itemType);
            field("prices", &Upgrade::prices);
        }
    };

    std::vector<Tab> tabs;  // officers, dogs, cars, guns
    std::vector<Weapon> weapons;
    std::vector<Position> gunCamPositions;  // one camera position per gun item
    std::vector<Offer> videoOffers;
    std::vector<Upgrade> upgrades;  // car, officer, dog

    template <class F>
    static void JsonFields(F& field) {
        field("tabs", &InventoryTables::tabs);
        field("weapons", &InventoryTables::weapons);
        field("gunCamPositions", &InventoryTables::gunCamPositions);
        field("videoOffers", &InventoryTables::videoOffers);
        field("upgrades", &InventoryTables::upgrades);
    }

    // Empty, with a logged error, when the file is missing or unreadable: the page then has no
    // cells, weapons, offers or shop levels.
    static InventoryTables Load();
};

// The skins the video offer gives, by tab (characters, dogs, cars).
std::vector<VideoSkinData> VideoOfferTable();
// The upgrade shop's items with their level prices: car, officer, dog.
std::vector<UpgradeManager::UpgradeItem> UpgradeTable();

// Places the inventory screen on `managers` and its cells on `page` (the bottom bar's inventory page),
// and fills the game manager's inventory lists.
InventoryManager& BuildInventory(engine::GameObject& managers, engine::GameObject& page, GameManager& game);

}  // namespace MainSceneNew
