#pragma once
// Number text, culture-invariant unless a culture is given: the shortest text that reads back to
// the same value (.NET style exponents: "1E+15", "1E-05"), and strict parsers.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class CultureInfo;

class NumberFormat {
public:
    // Shortest round-trip digits; exponent form when the decimal exponent is >= 15 or <= -5
    // ("1E+15", "1.5E-07"). "Infinity", "-Infinity", "NaN"; negative zero is "-0".
    static std::string FormatFloat(float value);
    static std::string FormatFloat(float value, const CultureInfo& culture);
    static std::string FormatDouble(double value);
    static std::string FormatDouble(double value, const CultureInfo& culture);
    static std::string FormatInt(int64_t value);

    // Optional sign, digits only, leading and trailing white space; overflow fails.
    static bool TryParseInt32(std::string_view text, int32_t& result);
    static bool TryParseInt64(std::string_view text, int64_t& result);
    // Optional sign, digits with one optional decimal mark, optional exponent, or
    // "Infinity"/"-Infinity"/"NaN"; white space either side. No group separators. Values beyond
    // the range become infinities, like the platform parser.
    static bool TryParseFloat(std::string_view text, float& result);
    static bool TryParseFloat(std::string_view text, const CultureInfo& culture, float& result);
    static bool TryParseDouble(std::string_view text, double& result);
    static bool TryParseDouble(std::string_view text, const CultureInfo& culture, double& result);

    // The same, throwing FormatError.
    static int32_t ParseInt32(std::string_view text);
    static int64_t ParseInt64(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
};

}  // namespace engine
