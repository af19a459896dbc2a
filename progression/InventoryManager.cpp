#include "progression/InventoryManager.h"

void InventoryManager::SetSkinPrices() {}
