/*
 * Connects a button's click to the stored callback, passing an empty value.
 */
#include "services/cheat/ButtonElement.h"

#include "engine/ui/Button.h"

namespace Zelta::Game::Component::Cheat {

void ButtonElement::Init(std::any, CheatCallback callback) {
    // Replaced before the guard, so a repeated Init changes the action without adding another
    // listener.
    callback_ = std::move(callback);
    if (listenersAttached) return;
    listenersAttached = true;
    if (engine::Button* b = button.Get()) {
        engine::Ref<ButtonElement> self(this);
        b->onClick.AddListener([self] {
            if (self) self->Apply({});
        });
    }
}

}  // namespace Zelta::Game::Component::Cheat
