#pragma once
// The analytics ids of the inventory's items, one row per category (0 characters, 1 dogs, 2 cars,
// 3 guns), indexed like the inventory and its persisted selections.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class InventoryItemsBaseMap {
public:
    InventoryItemsBaseMap() = delete;

    static const std::array<std::vector<std::string>, 4>& MapValue();
    // The id at a position; engine::IndexOutOfRange outside the table.
    static const std::string& Id(int32_t category, int32_t position);
};
