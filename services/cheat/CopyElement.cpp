/*
 * Supplies the two button labels and exposes `copied` to the base class.
 */
#include "services/cheat/CopyElement.h"

namespace Zelta::Game::Component::Cheat {

CopyElement::CopyElement() : TextFieldElement("Copy", "Copied") {}

bool& CopyElement::Done() { return copied; }

}  // namespace Zelta::Game::Component::Cheat
