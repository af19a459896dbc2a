/*
 * Passes level init and reset to the listed driver figures in list order, skipping empty
 * references.
 */
#include "minigames/traffic/carplate/CarPlateSelectableNpcsManager.h"

#include "minigames/traffic/carplate/CarPlateSelectableNpc.h"

void CarPlateSelectableNpcsManager::OnLevelInit() {
    for (auto& npc : selectableNpcs)
        if (npc) npc->OnLevelInit();
}

void CarPlateSelectableNpcsManager::OnLevelReset() {
    for (auto& npc : selectableNpcs)
        if (npc) npc->OnLevelReset();
}
