/*
 * Converts colours between float channels, bytes and HTML text, and holds the comparisons and
 * blends that need more than the header. Text output goes through Color32, so it carries the
 * clamping and rounding of ToByte. Parsing runs the other way: a name or hex digits become four
 * bytes, and ToColor turns those into floats.
 */
#include "engine/math/Color.h"

#include "engine/culture/AsciiText.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {
using ascii::EqualsIgnoreCase;


// Clamping first keeps the product within 0 to 255, which the cast needs. In the default rounding
// mode ties go to the even number: 0.5 gives 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f)); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// High half first, always two digits: 10 is written as "0A".
void AppendHex(std::string& out, uint8_t v) {
    static const char digits[] = "0123456789ABCDEF";
    out += digits[v >> 4];
    out += digits[v & 15];
}

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The HTML names the engine's parser knows.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},     {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"gray", 0x808080},    {"black", 0x000000},   {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"maroon", 0x800000},  {"green", 0x008000},   {"olive", 0x808000},  {"navy", 0x000080},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},    {"magenta", 0xFF00FF},
};


}  // namespace

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw IndexOutOfRange("Invalid Color index!");
    }
}

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float Color::maxColorComponent() const { return Mathf::Max({r, g, b}); }

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

bool operator==(Color x, Color y) {
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    // The limit applies to the squared distance, so channels may differ by about 0.00001 in total.
    // One byte step, 1/255, squares to about 0.000015 and counts as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    t = Mathf::Clamp01(t);
    auto channel = [t](uint8_t x, uint8_t y) {
        // The difference is taken as int, so it may be negative when fading down. The cast cuts
        // the fraction off instead of rounding: 0 to 255 at 0.5 gives 127, and 10 to 5 gives 7.
        return static_cast<uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c(color);
    std::string out;
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    AppendHex(out, c.a);
    return out;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    Color32 c(color);
    std::string out;
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    // Without a leading '#' the text can only be a name, so bare hex digits such as "FF0000" are
    // refused.
    if (text[0] != '#') {
        for (const auto& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                // Each cast keeps the low eight bits: 0xFFA500 >> 8 is 0xFFA5, which leaves 0xA5
                // for green.
                color = Color32(static_cast<uint8_t>(named.rgb >> 16), static_cast<uint8_t>(named.rgb >> 8),
                                static_cast<uint8_t>(named.rgb), 255)
                            .ToColor();
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    // Alpha starts at 255 and keeps it when only three or six digits follow.
    uint8_t channels[4] = {0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        // Short form: each digit is doubled ("#F80" is "#FF8800").
        for (size_t i = 0; i < hex.size(); ++i) {
            int v = HexValue(hex[i]);
            if (v < 0) return false;
            // v * 17 equals v * 16 + v, the digit written twice: 8 becomes 136, or 0x88.
            channels[i] = static_cast<uint8_t>(v * 17);
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
    } else {
        return false;
    }
    // The result is written only after the digits have all been checked, so a failed parse leaves
    // the caller's colour as it was.
    color = Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
    return true;
}

}  // namespace engine
