#pragma once
// The level types of the level order (0 to 13) and the inventory tabs (1000 to 1003), and the
// designer's record of an announcement bubble on the level roadmap.
#include <cstdint>
#include <string>

namespace Zelta::Game::Level {

struct LevelShowData {
    enum class LevelShowItem : int32_t {
        Level_StreetPeople = 0,
        Level_Pullover = 1,
        Level_BorderCheck = 2,
        Level_AirportAlcohol = 3,
        Level_StreetCar = 4,
        Level_XrayBody = 5,
        Level_XrayBaggage = 6,
        Level_ReadPlate = 7,
        Level_BorderCarShoot = 8,
        Level_CarCops = 9,
        Level_Pasaport = 10,
        Level_CatchImmigrant = 11,
        Level_Fence = 12,
        Level_Field_Runner = 13,
        Character = 1000,
        Dog = 1001,
        Car = 1002,
        Gun = 1003,
    };

    LevelShowItem showItem = LevelShowItem::Level_StreetPeople;
    int32_t showLevelIndex = 0;  // read for the inventory tabs only
    std::string sprite;
    int32_t localizationID = 0;

    // The inventory tab an item names (0 to 3), or -1 for a level type.
    static int32_t InventoryTab(LevelShowItem item) {
        const auto value = static_cast<int32_t>(item);
        return value >= 1000 && value <= 1003 ? value - 1000 : -1;
    }

    template <class F>
    static void JsonFields(F& field) {
        field("showItem", &LevelShowData::showItem);
        field("showLevelIndex", &LevelShowData::showLevelIndex);
        field("sprite", &LevelShowData::sprite);
        field("localizationID", &LevelShowData::localizationID);
    }
};

}  // namespace Zelta::Game::Level
