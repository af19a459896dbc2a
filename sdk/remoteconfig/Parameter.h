#pragma once
// One named parameter of a vendor analytics event: a whole number, a real number or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace sdk::remoteconfig {

struct Parameter {
    using Value = std::variant<int64_t, double, std::string>;

    Parameter(std::string parameterName, int64_t number) : name(std::move(parameterName)), value(number) {}
    Parameter(std::string parameterName, int32_t number) : name(std::move(parameterName)), value(int64_t{number}) {}
    Parameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}
    Parameter(std::string parameterName, std::string text) : name(std::move(parameterName)), value(std::move(text)) {}
    Parameter(std::string parameterName, const char* text) : name(std::move(parameterName)), value(std::string(text)) {}

    std::string name;
    Value value;

    friend bool operator==(const Parameter&, const Parameter&) = default;
};

}  // namespace sdk::remoteconfig
