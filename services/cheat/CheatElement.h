#pragma once
// The base of the developer-panel widgets: a button whose listeners are attached once, and, for
// every widget but the plain button, the button's image and caption with an active sprite (not yet
// applied) and a passive one (applied). Init does nothing here.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "services/cheat/ICheatElement.h"

namespace engine {
class Button;
class Image;
class UIText;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class CheatElement : public engine::Behaviour, public ICheatElement {
public:
    // Editor-set.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::UIText> buttonText;
    std::string activeSprite = "cheat_button_active";
    std::string passiveSprite = "cheat_button_passive";

    bool listenersAttached = false;

    void Init(std::any initValue, CheatCallback callback) override {}

protected:
    // Active sprite and `open` while not done, passive sprite and `done` after.
    void ShowState(bool isDone, const char* open, const char* done);
    // Calls the stored callback when there is one.
    void Apply(std::any value) const;

    CheatCallback callback_;
};

}  // namespace Zelta::Game::Component::Cheat
