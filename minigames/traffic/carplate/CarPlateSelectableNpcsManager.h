/*
 * Holds the list of driver figures and forwards both level calls to it; a figure missing from the
 * list gets neither from here.
 */
#pragma once
// Starts and resets every car-plate driver figure.
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class CarPlateSelectableNpc;

class CarPlateSelectableNpcsManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    std::vector<engine::Ref<CarPlateSelectableNpc>> selectableNpcs;
    void OnLevelInit() override;
    void OnLevelReset() override;
};
