/*
 * Gives each model the head and body material found at the saved colour index in that model's own
 * lists.
 */
#include "progression/SkinChanger.h"

#include "core/runtime/ZeltaLogger.h"
#include "persistence/DataModel.h"

void SkinChanger::ChangeSkins() {
    const int32_t colour = ZeltaSDK::DataModel::SelectedCharacterColor().Value();
    for (SkinSetup& skin : skins) {
        const auto fits = [colour](const std::vector<std::string>& list) {
            return colour >= 0 && colour < static_cast<int32_t>(list.size());
        };
        // Both lists must reach the colour before either material is written, so head and body
        // change together: with two entries each, colour 1 fits and colour 2 skips the model.
        if (!fits(skin.headColor) || !fits(skin.bodyColor)) {
            Zelta::Utils::ZeltaLogger::LogError("[Inventory] Skin " + skin.name + " has no material for colour " +
                                                std::to_string(colour) + ".");
            continue;
        }
        skin.headMaterial = skin.headColor[static_cast<size_t>(colour)];
        skin.bodyMaterial = skin.bodyColor[static_cast<size_t>(colour)];
    }
}
