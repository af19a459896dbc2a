/*
 * Gives the language dropdown callbacks that look up their target when called, not when installed,
 * so Install can run before those objects exist; without a target, a callback does nothing.
 */
#include "flow/game/CoreHooks.h"

#include "core/localization/LanguageDropdown.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/levels/Transition.h"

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
