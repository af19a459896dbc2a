#pragma once
// One inventory cell. Placeholder until the inventory lands.
#include "engine/objects/Behaviour.h"

class InventoryItem : public engine::Behaviour {
public:
    // Refreshes the cell's can-unlock marker.
    void CheckIsUnlocked() {}
};
