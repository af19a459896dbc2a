/*
 * Turns numbers into text and back, mostly through file-local templates, with the public methods
 * as thin wrappers that pick the type and the decimal separator. Formatting rearranges the digits
 * std::to_chars produces. Floating-point parsing runs Normalise, which checks the grammar and
 * rewrites the text, then std::from_chars, and then Overflows if the value does not fit the type.
 * Integers are accumulated digit by digit. The Try methods report bad input as false and leave the
 * result untouched; the Parse methods turn that false into a FormatError.
 */
#include "engine/culture/NumberFormat.h"

#include "engine/culture/AsciiText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {
using ascii::IsDigit;
using ascii::Trim;
using ascii::EqualsIgnoreCase;





// Lays out the shortest digits the way .NET's round-trip "R"/"G" does: plain up to a decimal
// exponent of 14, exponent form from 15 (or beyond the digit count) and below -4.
template <typename T>
std::string FormatShortest(T value, std::string_view decimalSeparator) {
    // NaN and the infinities must leave here: their to_chars text has no 'e', and the code below
    // relies on finding one.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // With no precision given, to_chars writes the fewest digits that read back to the same T, so
    // 0.1f gives 1e-01 and not the longer digits of its double value.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    size_t e = text.find('e');
    std::string digits;
    // Without the point only the significant digits remain: 1234.5 arrives as 1.2345e+03 and
    // becomes digits 12345, exponent 3 and scale 4.
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over together with
    // the 'e'.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // The sign is already in out, so negative zero keeps it.
    if (digits == "0") return out + "0";
    int count = static_cast<int>(digits.size());
    int scale = exponent + 1;  // digits before the decimal point
    // 1e14 has scale 15 and stays plain, while 1e15 has scale 16 and becomes 1E+15. At the small
    // end 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes 1E-05.
    if (scale > (count > 15 ? count : 15) || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += decimalSeparator;
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        out += '0';
        out += decimalSeparator;
        // For 0.00012 the scale is -3, so three zeros go between the separator and the digits 12.
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        out += digits;
        // For 1200 the digits are 12 and the scale is 4, so two zeros restore the magnitude.
        out.append(static_cast<size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(scale));
        out += decimalSeparator;
        out.append(digits, static_cast<size_t>(scale), std::string::npos);
    }
    return out;
}

// Accumulates in the unsigned type, whose range also holds the magnitude of T's lowest value.
// White space is trimmed only at the ends, so a space between sign and digits fails.
template <typename T>
bool ParseInteger(std::string_view text, T& result) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rejects blank text and a lone sign, which would otherwise parse as 0.
    if (text.empty()) return false;
    using U = std::make_unsigned_t<T>;
    // The negative side reaches one further: for int32_t the limit is 2147483647, or 2147483648
    // after a minus.
    const U limit = negative ? U(std::numeric_limits<T>::max()) + 1u : U(std::numeric_limits<T>::max());
    U value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        U digit = static_cast<U>(c - '0');
        // Tests before multiplying, so value never passes the limit or wraps. With 214748364 read
        // and 8 next, the positive bound is 214748363 and the text fails; after a minus the bound
        // is 214748364 and it passes.
        if (value > (limit - digit) / 10u) return false;
        value = value * 10u + digit;
    }
    // Negating in unsigned arithmetic avoids signed overflow for the lowest value, whose magnitude
    // T cannot hold.
    result = negative ? static_cast<T>(U(0) - value) : static_cast<T>(value);
    return true;
}

// Checks the invariant grammar and rewrites the text with '.' as the decimal mark and no '+'
// sign, the form std::from_chars reads.
bool Normalise(std::string_view text, std::string_view decimalSeparator, std::string& out, bool& negative,
               bool& named, double& namedValue) {
    text = Trim(text);
    negative = false;
    named = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        named = true;
        namedValue = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    // Compares the whole text rather than body, so a signed NaN is not matched here and fails
    // later for having no digits.
    if (EqualsIgnoreCase(text, "NaN")) {
        named = true;
        namedValue = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    out.clear();
    if (negative) out += '-';
    size_t i = 0;
    int mantissaDigits = 0;
    while (i < body.size() && IsDigit(body[i])) { out += body[i++]; ++mantissaDigits; }
    // The separator may be longer than one character, so it is compared and skipped as a unit.
    // With a comma as separator, "1,5" is rewritten as "1.5".
    if (!decimalSeparator.empty() && body.substr(i, decimalSeparator.size()) == decimalSeparator) {
        i += decimalSeparator.size();
        out += '.';
        while (i < body.size() && IsDigit(body[i])) { out += body[i++]; ++mantissaDigits; }
    }
    // Digits on either side of the mark are enough, so ".5" and "5." pass but "." does not.
    if (mantissaDigits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) out += body[i++];
        int exponentDigits = 0;
        while (i < body.size() && IsDigit(body[i])) { out += body[i++]; ++exponentDigits; }
        if (exponentDigits == 0) return false;
    }
    // Anything left over fails the text, such as the comma in "1,000" when the separator is a
    // point.
    return i == body.size();
}

// Whether a normalised text that is out of range is too large (true) or too small (false): the
// decimal exponent of its first significant digit decides.
bool Overflows(const std::string& text) {
    size_t e = text.find('e');
    std::string_view mantissa(text.data(), e == std::string::npos ? text.size() : e);
    long long exponent = 0;
    if (e != std::string::npos) {
        std::string_view digits(text.data() + e + 1, text.size() - e - 1);
        // Normalise lets an 'e' through only with at least one digit after it, so front() has a
        // character to read.
        bool negative = digits.front() == '-';
        if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
        // Digits stop counting once the exponent reaches a billion, which keeps a very long
        // exponent from overflowing the long long.
        for (char c : digits)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (c - '0');
        if (negative) exponent = -exponent;
    }
    size_t point = mantissa.find('.');
    long long integerDigits = 0;
    for (char c : mantissa.substr(0, point)) integerDigits += IsDigit(c) ? 1 : 0;
    long long index = 0;
    for (char c : mantissa) {
        if (!IsDigit(c)) continue;
        // For "0.001e400" there is one integer digit and the 1 has index 3, so the result is 1 - 1
        // - 3 + 400 = 397, too large. For "1e-400" it is -400, too small.
        if (c != '0') return integerDigits - 1 - index + exponent > 0;
        ++index;
    }
    return false;
}

// Writes result only on success. Named values bypass from_chars, since Normalise leaves the
// rewritten text unset for them.
template <typename T>
bool ParseFloating(std::string_view text, std::string_view decimalSeparator, T& result) {
    std::string normalised;
    bool negative, named;
    double namedValue = 0.0;
    if (!Normalise(text, decimalSeparator, normalised, negative, named, namedValue)) return false;
    if (named) {
        result = static_cast<T>(namedValue);
        return true;
    }
    T value{};
    auto [ptr, ec] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    // An out-of-range number is still consumed to its end, so this check does not reject it before
    // the range is handled.
    if (ptr != normalised.data() + normalised.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range: infinity or zero with the sign, as the platform parser gives.
        T magnitude = Overflows(normalised) ? std::numeric_limits<T>::infinity() : T(0);
        // The magnitude carries no sign of its own, so a tiny negative number becomes negative
        // zero.
        value = negative ? -magnitude : magnitude;
    } else if (ec != std::errc()) {
        return false;
    }
    result = value;
    return true;
}

// Shared by the four Parse methods, which may leave their local uninitialised because a successful
// Try call has assigned it.
[[noreturn]] void ThrowFormat() { throw FormatError("Input string was not in a correct format."); }

}  // namespace

std::string NumberFormat::FormatFloat(float value) { return FormatShortest(value, "."); }

std::string NumberFormat::FormatFloat(float value, const CultureInfo& culture) {
    return FormatShortest(value, culture.NumberDecimalSeparator);
}

std::string NumberFormat::FormatDouble(double value) { return FormatShortest(value, "."); }

std::string NumberFormat::FormatDouble(double value, const CultureInfo& culture) {
    return FormatShortest(value, culture.NumberDecimalSeparator);
}

std::string NumberFormat::FormatInt(int64_t value) { return std::to_string(value); }

bool NumberFormat::TryParseInt32(std::string_view text, int32_t& result) { return ParseInteger(text, result); }
bool NumberFormat::TryParseInt64(std::string_view text, int64_t& result) { return ParseInteger(text, result); }

bool NumberFormat::TryParseFloat(std::string_view text, float& result) { return ParseFloating(text, ".", result); }

bool NumberFormat::TryParseFloat(std::string_view text, const CultureInfo& culture, float& result) {
    return ParseFloating(text, culture.NumberDecimalSeparator, result);
}

bool NumberFormat::TryParseDouble(std::string_view text, double& result) { return ParseFloating(text, ".", result); }

bool NumberFormat::TryParseDouble(std::string_view text, const CultureInfo& culture, double& result) {
    return ParseFloating(text, culture.NumberDecimalSeparator, result);
}

int32_t NumberFormat::ParseInt32(std::string_view text) {
    int32_t value;
    if (!TryParseInt32(text, value)) ThrowFormat();
    return value;
}

int64_t NumberFormat::ParseInt64(std::string_view text) {
    int64_t value;
    if (!TryParseInt64(text, value)) ThrowFormat();
    return value;
}

float NumberFormat::ParseFloat(std::string_view text) {
    float value;
    if (!TryParseFloat(text, value)) ThrowFormat();
    return value;
}

double NumberFormat::ParseDouble(std::string_view text) {
    double value;
    if (!TryParseDouble(text, value)) ThrowFormat();
    return value;
}

}  // namespace engine
