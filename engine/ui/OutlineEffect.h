#pragma once
// An outline drawn around a UI graphic: a copy of it in the effect colour offset by the effect
// distance in each diagonal. Recorded state, like the rest of the headless UI.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

namespace engine {

class OutlineEffect : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

}  // namespace engine
