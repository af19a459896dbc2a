#pragma once
// A typed value: a click hands the field's text to the callback once ("Apply", then "Applied"); an
// edit of the field makes it applicable again unless the field is empty.
#include <string>

#include "services/cheat/CheatElement.h"

namespace engine {
class InputField;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class InputFieldElement : public CheatElement {
public:
    // Editor-set.
    engine::Ref<engine::InputField> textField;

    bool applied = false;

    // initValue: the text (std::string).
    void Init(std::any initValue, CheatCallback callback) override;
    void OnButtonClicked();
    void OnTextChanged(const std::string& text);

private:
    void Refresh() { ShowState(applied, "Apply", "Applied"); }
};

}  // namespace Zelta::Game::Component::Cheat
