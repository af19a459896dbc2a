/*
 * Maps letters between cases by searching small tables of code point ranges and pairs, after
 * handling the i letters that depend on the culture. The string overloads decode UTF-8, map each
 * code point and encode the result again, asking IsTurkic once per call. A code point found in no
 * table comes back unchanged. The tables are constant, so the functions share no changing state.
 */
#include "engine/text/TextCase.h"

#include "engine/culture/CultureInfo.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Upper-case letters `first..last` whose lower case is `delta` code points higher.
struct Shifted {
    char32_t first, last;
    char32_t delta;
};
// The gaps between ranges matter: 0xD7 lies between two of them and is left alone, as is 0x3A2,
// whose shifted value 0x3C2 is handled by kUpperOnly instead.
constexpr Shifted kShifted[] = {
    {0x41, 0x5A, 32},    {0xC0, 0xD6, 32},    {0xD8, 0xDE, 32},   {0x388, 0x38A, 37},   {0x38E, 0x38F, 63},
    {0x391, 0x3A1, 32},  {0x3A3, 0x3AB, 32},  {0x400, 0x40F, 80}, {0x410, 0x42F, 32},   {0x531, 0x556, 48},
    {0xFF21, 0xFF3A, 32},
};

// Blocks where upper and lower case alternate: the upper letter at `first`, `first + 2`, ... up to
// `last`, each followed by its lower case.
struct Alternating {
    char32_t first, last;
};
// Parity is counted from `first`, since some blocks start on an odd code point: 0x139 is upper
// case and 0x13A its lower case.
constexpr Alternating kAlternating[] = {
    {0x100, 0x12E},  {0x132, 0x136},  {0x139, 0x147},  {0x14A, 0x176},  {0x179, 0x17D},  {0x1A0, 0x1A4},
    {0x1CD, 0x1DB},  {0x1DE, 0x1EE},  {0x1F8, 0x21E},  {0x222, 0x232},  {0x460, 0x480},  {0x48A, 0x4BE},
    {0x4C1, 0x4CD},  {0x4D0, 0x52E},  {0x1E00, 0x1E94}, {0x1EA0, 0x1EFE},
};

struct Pair {
    char32_t upper, lower;
};
// Pairs that fit no block.
constexpr Pair kPairs[] = {
    {0x178, 0xFF}, {0x18F, 0x259}, {0x1AF, 0x1B0}, {0x386, 0x3AC}, {0x38C, 0x3CC}, {0x4C0, 0x4CF},
};
// Lower-case letters whose upper case maps back to another lower case.
constexpr Pair kUpperOnly[] = {
    {0x53, 0x17F},   // long s
    {0x3A3, 0x3C2},  // final sigma
    {0x39C, 0xB5},   // micro sign
};

constexpr char32_t kDottedCapitalI = 0x130;
constexpr char32_t kDotlessSmallI = 0x131;

}  // namespace

char32_t TextCase::ToUpper(char32_t c, bool turkic) {
    if (c == 'i') return turkic ? kDottedCapitalI : U'I';
    if (c == kDotlessSmallI) return U'I';
    if (c < 0x61) return c;
    for (const auto& r : kShifted)
        if (c >= r.first + r.delta && c <= r.last + r.delta) return c - r.delta;
    for (const auto& r : kAlternating)
        if (c > r.first && c <= r.last + 1 && ((c - r.first) & 1) == 1) return c - 1;
    for (const auto& p : kPairs)
        if (c == p.lower) return p.upper;
    // Only this direction reads kUpperOnly: 0x3C2 goes up to 0x3A3, but 0x3A3 goes down to 0x3C3
    // through kShifted.
    for (const auto& p : kUpperOnly)
        if (c == p.lower) return p.upper;
    return c;
}

char32_t TextCase::ToLower(char32_t c, bool turkic) {
    if (c == 'I') return turkic ? kDotlessSmallI : U'i';
    if (c == kDottedCapitalI) return U'i';
    if (c < 0x41) return c;
    for (const auto& r : kShifted)
        if (c >= r.first && c <= r.last) return c + r.delta;
    for (const auto& r : kAlternating)
        if (c >= r.first && c <= r.last && ((c - r.first) & 1) == 0) return c + 1;
    for (const auto& p : kPairs)
        if (c == p.upper) return p.lower;
    return c;
}

bool TextCase::IsTurkic(const CultureInfo& culture) {
    const std::string_view name = culture.Name;
    auto is = [&](std::string_view lang) {
        // The third character must end the language part, so "tr" and "tr-TR" match while a longer
        // code that merely begins with "tr" does not. The size test also keeps name[2] in range.
        return name.substr(0, 2) == lang && (name.size() == 2 || name[2] == '-');
    };
    return is("tr") || is("az");
}

std::string TextCase::ToUpper(std::string_view text, const CultureInfo& culture) {
    const bool turkic = IsTurkic(culture);
    std::string out;
    out.reserve(text.size());
    for (char32_t c : Utf8::Decode(text)) Utf8::Append(out, ToUpper(c, turkic));
    return out;
}

std::string TextCase::ToLower(std::string_view text, const CultureInfo& culture) {
    const bool turkic = IsTurkic(culture);
    std::string out;
    out.reserve(text.size());
    for (char32_t c : Utf8::Decode(text)) Utf8::Append(out, ToLower(c, turkic));
    return out;
}

std::string TextCase::ToUpper(std::string_view text) { return ToUpper(text, CultureInfo::CurrentCulture()); }
std::string TextCase::ToLower(std::string_view text) { return ToLower(text, CultureInfo::CurrentCulture()); }

}  // namespace engine
