#pragma once
// A rich-text text placed in the 3D scene (a floating label, a sign).
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/RichText.h"

namespace engine {

class WorldText : public Behaviour, public RichText {
public:
    WorldText() = default;
    Color color = Color::white;
};

}  // namespace engine
