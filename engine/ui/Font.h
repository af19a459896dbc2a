#pragma once
// A font's character set: which code points it can draw. Content describes each font in
// content/Fonts/<name>.json as inclusive code-point ranges plus single extra characters:
//
//   { "name": "NameFont", "ranges": [[32, 59], [61, 61]], "characters": "€" }
//
// A text field asks the font which characters of a text it cannot show, so the caller can refuse
// or remove them before the player sees empty boxes.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Font {
public:
    Font(std::string name, std::vector<std::pair<char32_t, char32_t>> ranges);

    const std::string& name() const { return name_; }
    bool HasCharacter(char32_t codePoint) const;
    // Each code point of `text` the font has no glyph for, once, in the order they first appear.
    std::u32string MissingCharacters(std::string_view text) const;

    // The font described by content/Fonts/<name>.json; null (with an error line) when there is no
    // such font or its description is broken.
    static std::shared_ptr<const Font> Load(std::string_view name);
    // A font from its description text; throws FormatError on a broken one.
    static std::shared_ptr<const Font> FromJson(std::string_view json);

private:
    std::string name_;
    std::vector<std::pair<char32_t, char32_t>> ranges_;  // sorted, merged
};

}  // namespace engine
