/*
 * Runs the one-shot cycle of a text field and its button: Init opens it, a click applies the text
 * and closes it, and an edit decides whether it opens again. Repeated Init calls replace the text
 * and callback but attach the listeners only once, so one click never applies twice.
 */
#include "services/cheat/TextFieldElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Zelta::Game::Component::Cheat {

void TextFieldElement::Init(std::any initValue, CheatCallback callback) {
    Done() = false;
    if (!listenersAttached) {
        listenersAttached = true;
        engine::Ref<TextFieldElement> self(this);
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
        // Without a notification OnTextChanged does not run, so an empty starting text still
        // leaves the button usable. A value that is not a std::string gives an empty field.
        f->SetTextWithoutNotify(text ? *text : std::string());
    }
    Refresh();
}

void TextFieldElement::OnButtonClicked() {
    if (Done()) return;
    engine::InputField* f = textField.Get();
    Apply(f ? f->text() : std::string());
    Done() = true;
    Refresh();
}

void TextFieldElement::OnTextChanged(const std::string& text) {
    // Typing "5" clears the flag and the next click applies; deleting it sets the flag, and
    // OnButtonClicked then returns early.
    Done() = text.empty();
    Refresh();
}

}  // namespace Zelta::Game::Component::Cheat
