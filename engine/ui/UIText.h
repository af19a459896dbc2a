#pragma once
// A rich-text text element on a canvas.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class UIText : public Graphic, public RichText {
public:
    UIText() = default;
};

}  // namespace engine
