/*
 * Wraps the nlohmann JSON library with depth limits and a single error type for parsing. Parse
 * measures nesting on the raw text before the library sees it, and RawText and Dump measure the
 * value before writing it. The remaining helpers classify values, build the field paths that
 * Mismatch reports, and convert floats.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {

Json::Value Json::Parse(std::string_view text, int maxDepth) {
    // Runs before the parser so that overly deep text is refused without building any values. A
    // depth equal to maxDepth is accepted.
    if (const int depth = DepthOfText(text); depth > maxDepth)
        throw FormatError("JSON nested " + std::to_string(depth) + " levels deep, more than the " +
                          std::to_string(maxDepth) + " allowed");
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number too large for a double ("6e536") is the library's out_of_range.
        throw FormatError(std::string("JSON parse error: ") + e.what());
    }
}

// Counts brackets outside strings, so "[[]]" gives 2 and a bracket inside a quoted string adds
// nothing. It does not validate: mismatched brackets are left for the parser to report.
int Json::DepthOfText(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth guard on the closing side keeps stray closers from driving the count below
            // zero and hiding later nesting.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

namespace {

// Walks with an explicit stack instead of recursion, so a very deep value cannot exhaust the call
// stack. A scalar gives 0, and an object holding an array of numbers gives 2.
template <class J>
int DepthOfValue(const J& value) {
    std::vector<std::pair<const J*, int>> pending{{&value, 0}};
    int deepest = 0;
    while (!pending.empty()) {
        // Copies the entry out before pop_back destroys it.
        auto [at, depth] = pending.back();
        pending.pop_back();
        // Only the root can be a scalar here, since children are filtered before being pushed.
        if (!at->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *at)
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

int Json::DepthOf(const Value& value) { return DepthOfValue(value); }
int Json::DepthOf(const nlohmann::ordered_json& value) { return DepthOfValue(value); }

void Json::CheckWritable(int depth) {
    if (depth > kMaxDepth)
        throw FormatError("JSON value nested " + std::to_string(depth) + " levels deep, more than the " +
                          std::to_string(kMaxDepth) + " that can be written");
}

JsonTokenKind Json::KindOf(const Value& value) {
    if (value.is_null()) return JsonTokenKind::Null;
    if (value.is_array()) return JsonTokenKind::Array;
    // True for signed and unsigned integers alike; a number stored as floating point, such as 1.0,
    // falls through to Other.
    if (value.is_number_integer()) return JsonTokenKind::Integer;
    return JsonTokenKind::Other;
}

// Tells a missing key from a null one: the first gives Absent, the second Null. A value that is
// not an object also gives Absent.
JsonTokenKind Json::KindOf(const Value& object, std::string_view key) {
    if (!object.is_object()) return JsonTokenKind::Absent;
    auto it = object.find(key);
    return it == object.end() ? JsonTokenKind::Absent : KindOf(*it);
}

// A string comes back as its bare content, without quotes or escapes; other values come back as
// JSON text.
std::string Json::RawText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    // The library's dump recurses into nested values, so the depth is checked first.
    CheckWritable(DepthOf(value));
    return value.dump();
}

std::string Json::Dump(const nlohmann::ordered_json& value, bool pretty) {
    CheckWritable(DepthOf(value));
    // Invalid UTF-8 in a string is written as the replacement character rather than failing.
    return value.dump(pretty ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Json::Mismatch(const std::string& path, const char* expected, const Value& got) {
    std::string where = path.empty() ? std::string("the top level") : "field '" + path + "'";
    throw FormatError("JSON type mismatch at " + where + ": expected " + expected + ", got " + got.dump());
}

nlohmann::ordered_json Json::FloatValue(float value) {
    // JSON has no notation for NaN or infinity, so they become null.
    if (!std::isfinite(value)) return nullptr;
    // Written with the float's own shortest digits (0.1f as 0.1, not 0.10000000149011612).
    char buffer[32];
    // to_chars writes no terminator, which strtod needs; the shortest text of a float leaves room
    // for it in the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

// Builds paths step by step: "items" from the empty top-level path, then "items[2]" by index, then
// "items[2].name".
std::string Json::Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Json::Child(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

}  // namespace engine
