#pragma once
// A text to copy: a click hands the field's text to the callback once ("Copy", then "Copied"); an
// edit of the field makes it copyable again unless the field is empty.
#include <string>

#include "services/cheat/CheatElement.h"

namespace engine {
class InputField;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class CopyElement : public CheatElement {
public:
    // Editor-set.
    engine::Ref<engine::InputField> textField;

    bool copied = false;

    // initValue: the text (std::string).
    void Init(std::any initValue, CheatCallback callback) override;
    void OnButtonClicked();
    void OnTextChanged(const std::string& text);

private:
    void Refresh() { ShowState(copied, "Copy", "Copied"); }
};

}  // namespace Zelta::Game::Component::Cheat
