#pragma once
// What every text component holds: the text (kept verbatim, rich-text tags included), its size,
// alignment and whether tags are read as markup. Mixed into the UI and world text components, so
// code that only sets or reads a text takes any of them.
#include <string>
#include <string_view>

#include "engine/ui/TextAlignment.h"

namespace engine {

class TextContent {
public:
    virtual ~TextContent() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;

    // The text as a reader sees it: with rich text on, markup tags removed and line-break tags as
    // line breaks.
    std::string GetParsedText() const;
    static std::string StripTags(std::string_view text);

protected:
    TextContent() = default;
    // Layout-dependent components hook here.
    virtual void OnTextChanged() {}

private:
    std::string text_;
};

}  // namespace engine
