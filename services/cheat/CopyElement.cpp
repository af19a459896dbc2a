#include "services/cheat/CopyElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Zelta::Game::Component::Cheat {

void CopyElement::Init(std::any initValue, CheatCallback callback) {
    copied = false;
    if (!listenersAttached) {
        listenersAttached = true;
        engine::Ref<CopyElement> self(this);
        if (engine::Button* b = button.Get()) b->onClick.AddListener([self] {
                if (self) self->OnButtonClicked();
            });
        if (engine::InputField* f = textField.Get()) f->onValueChanged.AddListener([self](std::string text) {
                if (self) self->OnTextChanged(text);
            });
    }
    callback_ = std::move(callback);
    if (engine::InputField* f = textField.Get()) {
        const std::string* text = std::any_cast<std::string>(&initValue);
        f->SetTextWithoutNotify(text ? *text : std::string());
    }
    Refresh();
}

void CopyElement::OnButtonClicked() {
    if (copied) return;
    engine::InputField* f = textField.Get();
    Apply(f ? f->text() : std::string());
    copied = true;
    Refresh();
}

void CopyElement::OnTextChanged(const std::string& text) {
    copied = text.empty();
    Refresh();
}

}  // namespace Zelta::Game::Component::Cheat
