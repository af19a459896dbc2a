#pragma once
// The value of one event parameter: a text, a 32-bit whole number, a float or a bool. The
// constructors take exactly these, so a literal never lands in the wrong kind (a text literal is
// text, not a bool).
#include <cstdint>
#include <string>
#include <variant>

namespace sdk::analytics {

class EventValue {
public:
    using Variant = std::variant<std::string, int32_t, float, bool>;

    EventValue() : value_(std::string()) {}
    EventValue(std::string text) : value_(std::move(text)) {}
    EventValue(const char* text) : value_(std::string(text)) {}
    EventValue(int32_t number) : value_(number) {}
    EventValue(float number) : value_(number) {}
    EventValue(bool flag) : value_(flag) {}

    const Variant& Get() const { return value_; }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsInt() const { return std::holds_alternative<int32_t>(value_); }
    bool IsFloat() const { return std::holds_alternative<float>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    // Read as the kind it holds; std::bad_variant_access for another kind.
    const std::string& Text() const { return std::get<std::string>(value_); }
    int32_t Int() const { return std::get<int32_t>(value_); }
    float Float() const { return std::get<float>(value_); }
    bool Bool() const { return std::get<bool>(value_); }

    // "text", "int", "float" or "bool".
    const char* KindName() const;

    friend bool operator==(const EventValue&, const EventValue&) = default;

private:
    Variant value_;
};

}  // namespace sdk::analytics
