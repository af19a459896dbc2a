#pragma once
// The inventory data: which skin of each tab (0 officers, 1 dogs, 2 cars, 3 guns) is owned. The
// state operations are plain data operations on DataModel and need no inventory screen. For now the
// screen's part is the gun dressing the main page asks for when it shows; the rest comes with the
// inventory screen.
#include <cstdint>

#include "core/runtime/Singleton.h"

class InventoryDataManager : public Singleton<InventoryDataManager> {
public:
    // Owned: one of the tab's three premium items, or marked in InventoryStates. An item outside
    // the stored rows logs and reads as not owned.
    static bool GetSkinItemState(int32_t tabIndex, int32_t itemIndex);
    // Marks the item owned or not; an item not owned before counts the tab's first-skin quest. An
    // item outside the stored rows logs and changes nothing.
    static void SetSkinItemState(int32_t tabIndex, int32_t itemIndex, bool value);

    // Dress the 3D guns; -1 means the persisted selection.
    void SetGunMat(int32_t gunIndex);
    void SetGunOutline(int32_t gunIndex);
};
