#pragma once
// The inventory data of the inventory screen. For now the gun dressing the main page asks for when
// it shows; the data operations and the 3D gun display come with the progression features.
#include <cstdint>

#include "core/runtime/Singleton.h"

class InventoryDataManager : public Singleton<InventoryDataManager> {
public:
    // Dress the 3D guns; -1 means the persisted selection.
    void SetGunMat(int32_t gunIndex);
    void SetGunOutline(int32_t gunIndex);
};
