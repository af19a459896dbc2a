/*
 * Applies a toggle's state to a callback once per Init. The `applied` flag carries the cycle: Init
 * clears it, the first click sets it, and later clicks return early. Listeners are attached on the
 * first Init only, while state and callback are replaced each time.
 */
#include "services/cheat/ToggleElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Zelta::Game::Component::Cheat {

void ToggleElement::Init(std::any initValue, CheatCallback callback) {
    applied = false;
    if (!listenersAttached) {
        listenersAttached = true;
        engine::Ref<ToggleElement> self(this);
        if (engine::Button* b = button.Get()) b->onClick.AddListener([self] {
                if (self) self->OnButtonClicked();
            });
        if (engine::Toggle* t = toggle.Get()) t->onValueChanged.AddListener([self](bool) {
                if (self) self->Refresh();
            });
    }
    callback_ = std::move(callback);
    if (engine::Toggle* t = toggle.Get()) {
        const bool* state = std::any_cast<bool>(&initValue);
        // An initial value that is not a bool counts as off, and no notification means a single
        // redraw, from Refresh below.
        t->SetIsOnWithoutNotify(state && *state);
    }
    Refresh();
}

void ToggleElement::OnButtonClicked() {
    if (applied) return;
    engine::Toggle* t = toggle.Get();
    Apply(t && t->isOn());
    applied = true;
    Refresh();
}

}  // namespace Zelta::Game::Component::Cheat
