#pragma once
// A typed value: a click hands the field's text to the callback once ("Apply", then "Applied"); an
// edit of the field makes it applicable again unless the field is empty.
#include "services/cheat/TextFieldElement.h"

namespace Zelta::Game::Component::Cheat {

class InputFieldElement : public TextFieldElement {
public:
    InputFieldElement();

    bool applied = false;

private:
    bool& Done() override;
};

}  // namespace Zelta::Game::Component::Cheat
