#pragma once
// How an inventory item unlocks; the item's amount in InventoryAmounts means something per type.
#include <cstdint>

class InventoryEnums {
public:
    enum class InventoryType : int32_t {
        Gold = 0,      // price in gold
        Diamond = 1,   // price in diamonds
        Video = 2,     // rewarded videos still to watch; owned at 0
        Level = 3,     // CurrentLevel from which the item is owned
        Included = 4,  // owned from the start; the amount is not read
    };
};
