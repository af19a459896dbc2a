#pragma once
// A text to copy: a click hands the field's text to the callback once ("Copy", then "Copied"); an
// edit of the field makes it copyable again unless the field is empty.
#include "services/cheat/TextFieldElement.h"

namespace Zelta::Game::Component::Cheat {

class CopyElement : public TextFieldElement {
public:
    CopyElement();

    bool copied = false;

private:
    bool& Done() override;
};

}  // namespace Zelta::Game::Component::Cheat
