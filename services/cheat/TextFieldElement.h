#pragma once
// A text field with a one-shot button: a click hands the field's text to the callback once (the
// open caption, then the done one); an edit of the field makes it usable again unless the field is
// empty. Each kind keeps its own name for the done flag, so the flag is reached through Done().
#include <string>

#include "services/cheat/CheatElement.h"

namespace engine {
class InputField;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class TextFieldElement : public CheatElement {
public:
    // Editor-set.
    engine::Ref<engine::InputField> textField;

    // initValue: the text (std::string).
    void Init(std::any initValue, CheatCallback callback) override;
    void OnButtonClicked();
    void OnTextChanged(const std::string& text);

protected:
    TextFieldElement(const char* openCaption, const char* doneCaption)
        : openCaption_(openCaption), doneCaption_(doneCaption) {}

private:
    virtual bool& Done() = 0;
    void Refresh() { ShowState(Done(), openCaption_, doneCaption_); }

    const char* openCaption_;
    const char* doneCaption_;
};

}  // namespace Zelta::Game::Component::Cheat
