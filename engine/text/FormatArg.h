#pragma once
// One argument of a composite format ("{0} of {1}"): absent, text, an integer, a floating-point
// number or a bool, with the text form the game shows for it.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class CultureInfo;

class FormatArg {
public:
    FormatArg() = default;  // absent
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* text) {
        if (text) value_ = std::string(text);
    }
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(bool b) : value_(b) {}
    FormatArg(float f) : value_(f) {}
    FormatArg(double d) : value_(d) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    FormatArg(I i) : value_(static_cast<int64_t>(i)) {}

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }

    // The plain text form: text as is, numbers in the culture's forms, "True"/"False", absent as "".
    std::string ToString(const CultureInfo& culture) const;
    // With a format item's format string ("D2", "N0", "F1", "X", "G", "00"); a format the value
    // does not take throws FormatError.
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

private:
    std::variant<std::monostate, std::string, int64_t, double, float, bool> value_;
};

}  // namespace engine
