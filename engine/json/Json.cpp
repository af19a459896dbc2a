#include "engine/json/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine {

Json::Value Json::Parse(std::string_view text) {
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw FormatError(std::string("JSON parse error: ") + e.what());
    }
}

JsonTokenKind Json::KindOf(const Value& value) {
    if (value.is_null()) return JsonTokenKind::Null;
    if (value.is_array()) return JsonTokenKind::Array;
    if (value.is_number_integer()) return JsonTokenKind::Integer;
    return JsonTokenKind::Other;
}

JsonTokenKind Json::KindOf(const Value& object, std::string_view key) {
    if (!object.is_object()) return JsonTokenKind::Absent;
    auto it = object.find(key);
    return it == object.end() ? JsonTokenKind::Absent : KindOf(*it);
}

std::string Json::RawText(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::string Json::Dump(const nlohmann::ordered_json& value, bool pretty) {
    // Invalid UTF-8 in a string is written as the replacement character rather than failing.
    return value.dump(pretty ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Json::Mismatch(const std::string& path, const char* expected, const Value& got) {
    std::string where = path.empty() ? std::string("the top level") : "field '" + path + "'";
    throw FormatError("JSON type mismatch at " + where + ": expected " + expected + ", got " + got.dump());
}

nlohmann::ordered_json Json::FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Written with the float's own shortest digits (0.1f as 0.1, not 0.10000000149011612).
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

std::string Json::Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Json::Child(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

}  // namespace engine
