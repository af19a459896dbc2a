#pragma once
// Arabic text for a renderer that lays glyphs out left to right: letters joined into their
// contextual presentation forms and each line put into visual order (GNU FriBidi). Rich-text tags
// stay readable: the text between tags is shaped and reordered, the pieces are laid out right to
// left, and paired tags swap ends so each still wraps the same words. Lines (line breaks and <br>)
// keep their order. A line without right-to-left letters comes back unchanged.
#include <string>
#include <string_view>

namespace engine {

class ArabicShaper {
public:
    ArabicShaper() = delete;
    static std::string Shape(std::string_view text);
};

}  // namespace engine
