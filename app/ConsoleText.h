#pragma once
// Text as the terminal shows it. Whatever reaches the console from outside (remote values, names,
// typed text) may hold control characters; they are shown escaped ("\x1B", "\n"), never sent raw, so
// no text can move the cursor, recolour the terminal or forge a line of its own. Rich-text tags
// are then drawn for a terminal: as colours and bold/italic when the output is a terminal, else
// stripped. Bytes that are not UTF-8 are escaped too.
#include <string>
#include <string_view>

namespace zelta::host {

class ConsoleText {
public:
    // Control characters (C0 but tab, DEL, C1) and invalid UTF-8 bytes as visible escapes.
    static std::string Escape(std::string_view text);
    // Escaped, then the rich-text tags drawn: with `colour` as ANSI colours and styles (reset at the
    // end), otherwise removed; a line-break tag shows as "\n".
    static std::string Render(std::string_view text, bool colour, bool richText = true);
};

}  // namespace zelta::host
