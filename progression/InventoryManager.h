#pragma once
// The inventory of skins and guns. For now the refresh the start-up asks for and the selection the
// developer panels make; the inventory view comes with the progression features.
#include <cstdint>

#include "core/runtime/Singleton.h"

class InventoryManager : public Singleton<InventoryManager> {
public:
    // Re-initialises every inventory cell from the inventory data (owned state, price, selection).
    void SetSkinPrices();
    // Selects item `index` of `category` (0 characters, 1 dogs, 2 cars, 3 guns). For now it stores the
    // selection; an index outside the category's inventory row changes nothing.
    void OnSelectEvent(int32_t category, int32_t index, bool fakeSelection);
};
