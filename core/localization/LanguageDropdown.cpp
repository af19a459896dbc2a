/*
 * Keeps the selector's position and the stored language in step. While isLoaded is false both
 * handlers return at once, so Setup can place the selector without starting a language change.
 */
#include "core/localization/LanguageDropdown.h"

#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorDataManager.h"
#include "persistence/DataModel.h"

void LanguageDropdown::Awake() {
    isLoaded = false;
    Setup();
    // After isLoaded: a change the selector reports now is handled like the player's choice.
    const int stored = ZeltaSDK::DataModel::Language().Value();
    // A stored -1 means that no language has been chosen yet, so the device's language is shown.
    if (auto* dropdown = settingLanguageDropDown.Get())
        dropdown->SetValue(stored == -1 ? Localizator::GetSystemLanguageIndex() : stored);
}

void LanguageDropdown::Setup() {
    // Before isLoaded: a change the selector reports for this is ignored.
    if (auto* dropdown = settingLanguageDropDown.Get()) dropdown->SetValue(ZeltaSDK::DataModel::Language().Value());
    isLoaded = true;
}

void LanguageDropdown::OnDropdownValueChanged() {
    if (!isLoaded) return;
    auto* dropdown = settingLanguageDropDown.Get();
    if (!dropdown) return;
    const int position = dropdown->value();
    // Stored before the manager is called, because the reload reads the language from there. A
    // position outside the table is not stored, and the reload then uses the earlier choice.
    if (position >= 0 && position < Localizator::kLanguageCount) ZeltaSDK::DataModel::Language().SetValue(position);
    dropdown->SetValue(position);
    if (auto* manager = LocalizatorDataManager::Instance()) manager->ForceChangeLocalization();
    if (hooks_.setPlayButtonLvlTxt) hooks_.setPlayButtonLvlTxt();
}

void LanguageDropdown::OnDropdownValueChangedForceLevel() {
    if (!isLoaded) return;
    if (hooks_.showForcedLoadTransition) hooks_.showForcedLoadTransition();
    OnDropdownValueChanged();
}
