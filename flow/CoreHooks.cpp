/*
 * Gives the language dropdown two callbacks into the game flow. Each looks up its instance when
 * called, so it does nothing while that instance is absent.
 */
#include "flow/CoreHooks.h"

#include "core/localization/LanguageDropdown.h"
#include "flow/MainPageManager.h"
#include "flow/Transition.h"

void CoreHooks::Install() {
    LanguageDropdown::GameHooks hooks;
    hooks.showForcedLoadTransition = [] {
        if (auto* transition = Transition::instance()) transition->Show(Transition::LoadType::ForcedLoad, nullptr);
    };
    hooks.setPlayButtonLvlTxt = [] {
        if (auto* mainPage = MainPageManager::instance()) mainPage->SetPlayButtonLvlTxt();
    };
    LanguageDropdown::SetGameHooks(std::move(hooks));
}
