#pragma once
// Base of the visible UI elements: a colour and whether the element catches the pointer.
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

}  // namespace engine
