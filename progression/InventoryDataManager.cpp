#include "progression/InventoryDataManager.h"

// The gun models arrive with the inventory screen; until then there is nothing to dress.
void InventoryDataManager::SetGunMat(int32_t) {}

void InventoryDataManager::SetGunOutline(int32_t) {}
