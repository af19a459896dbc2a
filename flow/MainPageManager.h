#pragma once
// The main page. For now the play button's level caption and the scene buttons' switch.
#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

class MainPageManager : public Singleton<MainPageManager> {
public:
    engine::Ref<engine::UIText> playButtonLvlTxt;  // the play button's caption, rich text

    // The caption from text 947 ("LEVEL XX" when that is blank) with XX as the level number shown
    // to the player, CurrentLevel + 1.
    void SetPlayButtonLvlTxt();

    // Makes the main page's scene buttons usable or not.
    void EnableSceneButtons(bool state);
};
