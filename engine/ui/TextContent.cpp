/*
 * Stores text verbatim and strips its markup in one forward pass, only when the parsed form is
 * asked for.
 */
#include "engine/ui/TextContent.h"

#include <cctype>

namespace engine {

void TextContent::SetText(std::string value) {
    // Setting an equal text stops here, so OnTextChanged does not run for it.
    if (value == text_) return;
    text_ = std::move(value);
    OnTextChanged();
}

std::string TextContent::GetParsedText() const { return richText ? StripTags(text_) : text_; }

std::string TextContent::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A tag starts with a letter, '/' or '#'; anything else ("a < b") is plain text.
            if (close != std::string_view::npos && close > i + 1) {
                const char first = text[i + 1];
                if (std::isalpha(static_cast<unsigned char>(first)) || first == '/' || first == '#') {
                    // Only this exact spelling breaks the line; other tags vanish.
                    // "a<br>b<b>c</b>" becomes a, a line break, then "bc".
                    if (text.substr(i, close - i + 1) == "<br>") out += '\n';
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
