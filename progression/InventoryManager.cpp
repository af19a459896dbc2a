#include "progression/InventoryManager.h"

#include "core/runtime/ZeltaLogger.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

void InventoryManager::SetSkinPrices() {}

void InventoryManager::OnSelectEvent(int32_t category, int32_t index, bool fakeSelection) {
    const auto states = DataModel::InventoryStates().Value();
    if (!states || category < 0 || category >= static_cast<int32_t>(states->size()) || index < 0 ||
        !(*states)[static_cast<size_t>(category)] || index >= static_cast<int32_t>((*states)[static_cast<size_t>(category)]->size())) {
        Zelta::Utils::ZeltaLogger::LogWarning("Inventory: no item " + std::to_string(index) + " in category " +
                                              std::to_string(category) + "; the selection is kept.");
        return;
    }
    if (fakeSelection) return;
    switch (category) {
        case 0: DataModel::SelectedCharacter().SetValue(index); break;
        case 1: DataModel::SelectedDog().SetValue(index); break;
        case 2: DataModel::SelectedCar().SetValue(index); break;
        default: DataModel::SelectedGun().SetValue(index); break;
    }
}
