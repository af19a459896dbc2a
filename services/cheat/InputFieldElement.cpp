/*
 * Supplies the captions and the `applied` flag that the shared text-field logic works on.
 */
#include "services/cheat/InputFieldElement.h"

namespace Zelta::Game::Component::Cheat {

InputFieldElement::InputFieldElement() : TextFieldElement("Apply", "Applied") {}

bool& InputFieldElement::Done() { return applied; }

}  // namespace Zelta::Game::Component::Cheat
