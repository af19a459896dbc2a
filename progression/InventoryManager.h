#pragma once
// The inventory of skins and guns. For now the refresh the start-up asks for; the inventory view
// comes with the progression features.
#include "core/runtime/Singleton.h"

class InventoryManager : public Singleton<InventoryManager> {
public:
    // Re-initialises every inventory cell from the inventory data (owned state, price, selection).
    void SetSkinPrices();
};
