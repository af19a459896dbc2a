#pragma once
// The rich-text kinds of text component (on a canvas and in the scene), as opposed to the plain UI
// text. Code that drives "a rich-text text, UI or world" holds one of these.
#include "engine/ui/TextContent.h"

namespace engine {

class RichText : public TextContent {
protected:
    RichText() = default;
};

}  // namespace engine
