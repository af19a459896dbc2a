#pragma once
// The plain UI text element.
#include "engine/ui/Graphic.h"
#include "engine/ui/TextContent.h"

namespace engine {

class Text : public Graphic, public TextContent {
public:
    Text() = default;
};

}  // namespace engine
