/*
 * Hands the selected index of a drop-down to a callback on every click of its button. Init may run
 * again to reuse the widget: listeners and options are attached the first time only, while the
 * starting value and callback are replaced on each call. Both listeners hold a Ref and test it, so
 * an event after the element's end does nothing.
 */
#include "services/cheat/DropdownElement.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

namespace Zelta::Game::Component::Cheat {

void DropdownElement::Init(std::any initValue, CheatCallback callback) {
    applied = false;
    if (!listenersAttached) {
        listenersAttached = true;
        engine::Ref<DropdownElement> self(this);
        if (engine::Button* b = button.Get()) b->onClick.AddListener([self] {
                if (self) self->OnButtonClicked();
            });
        if (engine::Dropdown* d = dropdown.Get()) {
            d->ClearOptions();
            d->AddOptions(options);
            d->onValueChanged.AddListener([self](int) {
                if (self) self->Refresh();
            });
        }
    }
    callback_ = std::move(callback);
    if (engine::Dropdown* d = dropdown.Get()) {
        const int32_t* index = std::any_cast<int32_t>(&initValue);
        // Set without notifying, so the redraw comes once from Refresh below. A starting value
        // that is not exactly an int32_t selects index 0.
        d->SetValueWithoutNotify(index ? *index : 0);
    }
    Refresh();
}

void DropdownElement::OnButtonClicked() {
    engine::Dropdown* d = dropdown.Get();
    Apply(static_cast<int32_t>(d ? d->value() : 0));
    Refresh();
}

}  // namespace Zelta::Game::Component::Cheat
