#pragma once
// The settings screen's language selector: its position is the language index. When the player
// picks a language it is stored and the language change starts; the texts change on a later frame.
// The two calls up into the game (reloading the level under a covering transition, rebuilding the
// play button's caption) go through hooks the game installs at start-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Dropdown.h"

class LanguageDropdown : public engine::Behaviour {
public:
    struct GameHooks {
        // Covers the screen and loads the current level again (a forced-load transition).
        std::function<void()> showForcedLoadTransition;
        // Rebuilds the main page's play-button caption in the current language.
        std::function<void()> setPlayButtonLvlTxt;
    };
    static void SetGameHooks(GameHooks hooks) { hooks_ = std::move(hooks); }
    static const GameHooks& Hooks() { return hooks_; }

    engine::Ref<engine::Dropdown> settingLanguageDropDown;
    std::vector<std::string> dropDownOptions;
    bool isLoaded = false;

    void Awake() override;
    void Setup();
    // The two change handlers; a screen binds one of them to the selector's value-changed event.
    void OnDropdownValueChanged();
    void OnDropdownValueChangedForceLevel();

private:
    static inline GameHooks hooks_;
};
