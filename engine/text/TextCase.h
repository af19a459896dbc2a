#pragma once
// Upper and lower case in a culture's rules, code point by code point (simple case mapping: one
// code point gives one, so "ß" stays "ß"). Turkish and Azerbaijani pair i with İ and ı with I.
// Covers Latin, Greek, Cyrillic, Armenian and full-width Latin; other scripts have no case.
#include <string>
#include <string_view>

namespace engine {

class CultureInfo;

class TextCase {
public:
    TextCase() = delete;
    static std::string ToUpper(std::string_view text, const CultureInfo& culture);
    static std::string ToLower(std::string_view text, const CultureInfo& culture);
    // In the device culture.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);

    static char32_t ToUpper(char32_t c, bool turkic);
    static char32_t ToLower(char32_t c, bool turkic);
    static bool IsTurkic(const CultureInfo& culture);
};

}  // namespace engine
