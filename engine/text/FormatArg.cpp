/*
 * Turns one argument into text according to the type its variant holds: text, bools and absent
 * values return at once, while numbers go to FormatInteger or FormatReal. Both take the first
 * format character, upper-cased, as the kind of output and treat a format made of zeros as a
 * minimum digit count. The zeros, N and F forms print through fmt with a plain '.' and then pass
 * through Localise for the culture's marks. A kind that the number's type does not take ends in
 * FormatError.
 */
#include "engine/text/FormatArg.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

#include "engine/culture/CultureInfo.h"
#include "engine/culture/NumberFormat.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// "-1234.5" from fmt to the culture's marks, with groups of three when asked.
std::string Localise(std::string digits, const CultureInfo& culture, bool grouped) {
    // The sign is set aside first so that it does not count as a digit when groups are placed.
    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    std::string intPart = digits, frac;
    if (auto dot = digits.find('.'); dot != std::string::npos) {
        intPart = digits.substr(0, dot);
        frac = digits.substr(dot + 1);
    }
    if (grouped) {
        std::string g;
        const size_t n = intPart.size();
        for (size_t i = 0; i < n; ++i) {
            // A separator goes in wherever the digits still to come are a multiple of three: for
            // "1234567" that is before index 1 and index 4, giving 1, 234 and 567.
            if (i > 0 && (n - i) % 3 == 0) g += culture.NumberGroupSeparator;
            g += intPart[i];
        }
        intPart = g;
    }
    std::string out = sign + intPart;
    if (!frac.empty()) out += culture.NumberDecimalSeparator + frac;
    return out;
}

// Reads the number after the kind letter, or returns the fallback when the letter stands alone.
// The check on p runs before each digit is added, so the largest result is 999 and a further digit
// throws; leading zeros do not count towards that.
int Precision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int p = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9' || p > 99) throw FormatError("Format specifier was invalid.");
        p = p * 10 + (c - '0');
    }
    return p;
}

bool AllZeros(std::string_view format) {
    if (format.empty()) return false;
    for (char c : format)
        if (c != '0') return false;
    return true;
}

std::string FormatInteger(int64_t v, std::string_view format, const CultureInfo& culture) {
    const char kind = format.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // The width given to fmt includes the minus sign, so negative values get one more: with "00",
    // 5 gives "05" and -5 gives "-05".
    if (AllZeros(format)) return Localise(fmt::format("{:0{}d}", v, v < 0 ? format.size() + 1 : format.size()), culture, false);
    switch (kind) {
        case 'G':
            if (format.size() > 1) Precision(format, 0);
            return NumberFormat::FormatInt(v);
        case 'D': {
            const int p = Precision(format, 0);
            // The sign is added after padding, so the precision counts digits only: -5 with "D3"
            // gives "-005".
            const std::string digits = fmt::format("{:0{}d}", v < 0 ? -v : v, p);
            return v < 0 ? "-" + digits : digits;
        }
        case 'N':
            return Localise(fmt::format("{:.{}f}", static_cast<double>(v), Precision(format, 2)), culture, true);
        case 'F':
            return Localise(fmt::format("{:.{}f}", static_cast<double>(v), Precision(format, 2)), culture, false);
        case 'X': {
            const int p = Precision(format, 0);
            // The case of the format letter picks the case of the hex digits. A negative value
            // prints as its 64-bit two's complement, so -1 gives sixteen F digits.
            return std::isupper(static_cast<unsigned char>(format[0])) ? fmt::format("{:0{}X}", static_cast<uint64_t>(v), p)
                                                                       : fmt::format("{:0{}x}", static_cast<uint64_t>(v), p);
        }
        default:
            throw FormatError("Format specifier was invalid.");
    }
}

std::string FormatReal(double v, bool single, std::string_view format, const CultureInfo& culture) {
    const char kind = format.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // Rounding happens before printing, and in the default rounding mode ties go to the even
    // neighbour, so 2.5 with "00" gives "02".
    if (AllZeros(format))
        return Localise(fmt::format("{:0{}.0f}", std::nearbyint(v), v < 0 ? format.size() + 1 : format.size()), culture,
                        false);
    switch (kind) {
        case 'G':
            if (format.size() > 1) Precision(format, 0);
            // A float is narrowed back to its own type so that it is formatted as a float and not
            // with the extra digits of a double.
            return single ? NumberFormat::FormatFloat(static_cast<float>(v), culture) : NumberFormat::FormatDouble(v, culture);
        case 'N':
            return Localise(fmt::format("{:.{}f}", v, Precision(format, 2)), culture, true);
        case 'F':
            return Localise(fmt::format("{:.{}f}", v, Precision(format, 2)), culture, false);
        default:
            throw FormatError("Format specifier was invalid.");
    }
}

}  // namespace

std::string FormatArg::ToString(const CultureInfo& culture) const { return ToString({}, culture); }

std::string FormatArg::ToString(std::string_view format, const CultureInfo& culture) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;  // text ignores format strings
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, int64_t>) {
                return FormatInteger(v, format, culture);
            } else if constexpr (std::is_same_v<V, float>) {
                return FormatReal(v, true, format, culture);
            } else {
                return FormatReal(v, false, format, culture);
            }
        },
        value_);
}

}  // namespace engine
