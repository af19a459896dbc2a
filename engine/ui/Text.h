#pragma once
// The plain UI text element: besides the text itself, the font (by name; the built-in default unless
// set), its style, and what happens to lines that do not fit the rectangle. The font's character set
// comes from content (engine/ui/Font.h), so code can ask which characters of a text it cannot show.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextContent.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public TextContent {
public:
    // The font every build carries, for UI made at run time.
    static constexpr const char* kBuiltinFont = "LegacyRuntime";

    Text() = default;

    std::string font = kBuiltinFont;
    FontStyle fontStyle = FontStyle::Normal;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The font's character set; null when content describes no font of that name.
    std::shared_ptr<const Font> fontAsset() const { return Font::Load(font); }
};

}  // namespace engine
