/*
 * Turns arbitrary text into something a terminal can show, in two stages. Escape walks the bytes
 * and replaces controls and malformed UTF-8 with visible codes, relying on Utf8Length to judge
 * every sequence outside ASCII. Render runs Escape first and only then looks for rich-text tags,
 * either adding its own terminal codes or dropping the tags; ParseColour and its helpers turn
 * colour tags into RGB. Nothing is kept between calls.
 */
#include "app/ConsoleText.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace zelta::host {

namespace {

struct Rgb {
    int r, g, b;
};

// The named colours rich text accepts.
std::optional<Rgb> NamedColour(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Rgb>, 14> kNames = {{
        {"black", {0, 0, 0}},        {"blue", {0, 0, 255}},      {"brown", {165, 42, 42}},  {"cyan", {0, 255, 255}},
        {"green", {0, 128, 0}},      {"grey", {128, 128, 128}},  {"gray", {128, 128, 128}}, {"lime", {0, 255, 0}},
        {"magenta", {255, 0, 255}},  {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}}, {"red", {255, 0, 0}},
        {"white", {255, 255, 255}},  {"yellow", {255, 255, 0}},
    }};
    for (const auto& [n, rgb] : kNames)
        if (n == name) return rgb;
    return std::nullopt;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA" (alpha ignored), or a name.
std::optional<Rgb> ParseColour(std::string_view value) {
    // The size check keeps a lone quote from serving as both ends: "red" in quotes becomes red,
    // while a single quote stays as it is and names no colour.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return std::nullopt;
    if (value[0] != '#') return NamedColour(value);
    const std::string_view hex = value.substr(1);
    // Rejecting bad digits here lets the sums below use Hex without testing for its -1.
    for (char c : hex)
        if (Hex(c) < 0) return std::nullopt;
    // Each digit stands for itself doubled, and multiplying by 17 does that: #F80 gives 255, 136,
    // 0, the same as #FF8800.
    if (hex.size() == 3) return Rgb{Hex(hex[0]) * 17, Hex(hex[1]) * 17, Hex(hex[2]) * 17};
    if (hex.size() == 6 || hex.size() == 8)
        return Rgb{Hex(hex[0]) * 16 + Hex(hex[1]), Hex(hex[2]) * 16 + Hex(hex[3]), Hex(hex[4]) * 16 + Hex(hex[5])};
    return std::nullopt;
}

std::string Foreground(const Rgb& c) { return fmt::format("\x1b[38;2;{};{};{}m", c.r, c.g, c.b); }

// The length of the valid UTF-8 sequence at `at`, or 0.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    uint32_t min = 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 only code points past
    // U+10FFFF, so both are refused, as is a stray continuation byte. `min` is the smallest code
    // point that needs this length.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, min = 0x10000;
    else return 0;
    if (at + length > text.size()) return 0;
    // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for two, three or four
    // bytes.
    uint32_t cp = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below the 0x800 a three-byte form must reach, and fails here; so do
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string ConsoleText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += '\t'; break;
                default:
                    if (c < 0x20 || c == 0x7F) out += fmt::format("\\x{:02X}", c);
                    else out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const size_t length = Utf8Length(text, i);
        if (length == 0) {
            // Only one byte is consumed, so decoding picks up again right after it: C3 41 comes
            // out as \xC3 followed by A.
            out += fmt::format("\\x{:02X}", c);
            ++i;
            continue;
        }
        // C1 controls (U+0080..U+009F) are two bytes: C2 80..C2 9F.
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            out += fmt::format("\\u{:04X}", static_cast<unsigned char>(text[i + 1]));
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string ConsoleText::Render(std::string_view raw, bool colour, bool richText) {
    // Escaping has to come first: done after the tags, it would also turn the codes emitted below
    // into visible text.
    const std::string text = Escape(raw);
    if (!richText) return text;
    std::string out;
    out.reserve(text.size());
    // Open colours, innermost last, so a closing tag can return to the enclosing one: after blue
    // inside red closes, red is sent again.
    std::vector<Rgb> colours;
    bool styled = false;
    auto emit = [&](const std::string& code) {
        if (!colour) return;
        out += code;
        styled = true;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A tag starts with a letter, '/' or '#'; anything else ("a < b") is plain text.
            if (close != std::string::npos && close > i + 1) {
                const char first = text[i + 1];
                if (std::isalpha(static_cast<unsigned char>(first)) || first == '/' || first == '#') {
                    const std::string_view tag = std::string_view(text).substr(i + 1, close - i - 1);
                    const size_t eq = tag.find('=');
                    const std::string_view name = tag.substr(0, eq);
                    const std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
                    if (name == "br") {
                        // Two visible characters rather than a real newline, which keeps the
                        // result on one line.
                        out += "\\n";
                    } else if (name == "color" || first == '#') {
                        if (auto rgb = ParseColour(first == '#' ? tag : value)) {
                            colours.push_back(*rgb);
                            emit(Foreground(*rgb));
                        }
                    } else if (name == "/color") {
                        if (!colours.empty()) colours.pop_back();
                        emit(colours.empty() ? std::string("\x1b[39m") : Foreground(colours.back()));
                    } else if (name == "b") emit("\x1b[1m");
                    else if (name == "/b") emit("\x1b[22m");
                    else if (name == "i") emit("\x1b[3m");
                    else if (name == "/i") emit("\x1b[23m");
                    else if (name == "u") emit("\x1b[4m");
                    else if (name == "/u") emit("\x1b[24m");
                    else if (name == "s") emit("\x1b[9m");
                    else if (name == "/s") emit("\x1b[29m");
                    // Every other tag (size, material, sprite, ...) has no terminal form.
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    // Covers tags the text never closed; text that emitted no code gets no trailing reset.
    if (styled) out += "\x1b[0m";
    return out;
}

}  // namespace zelta::host
