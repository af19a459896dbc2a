/*
 * Turns the fetched values into typed optionals. A typed reading finds its entry through Require,
 * converts and checks it, and ends in either a value or nullopt with a single warning. Nothing is
 * cached or changed, so readings may run in any order, but the map is held by reference and must
 * outlive the reader.
 */
#include "flow/game/RemoteConfigReader.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

#include "core/runtime/ZeltaLogger.h"
#include "flow/game/LinkAllowList.h"

using Zelta::Utils::ZeltaLogger;

const RemoteConfigReader::ConfigValue* RemoteConfigReader::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Logs the missing key itself, so the readings return nullopt on null without a second warning.
const RemoteConfigReader::ConfigValue* RemoteConfigReader::Require(const std::string& key) const {
    const ConfigValue* value = Find(key);
    if (!value) Missing(key);
    return value;
}

void RemoteConfigReader::Missing(std::string_view key, std::string_view consequence) {
    ZeltaLogger::LogWarning(fmt::format("Remote configuration: \"{}\" is missing; {}.", key, consequence));
}

void RemoteConfigReader::Unusable(std::string_view key, std::string_view reason, std::string_view consequence) {
    ZeltaLogger::LogWarning(fmt::format("Remote configuration: \"{}\" is unusable ({}); {}.", key, reason, consequence));
}

// An empty text still counts as present and is returned; the table rows check for blank
// themselves.
std::optional<std::string> RemoteConfigReader::Text(const std::string& key) const {
    const ConfigValue* value = Require(key);
    if (!value) return std::nullopt;
    return value->StringValue();
}

// Both bounds are inclusive and compared in 64 bits, before any narrowing: 4294967297 cut to 32
// bits would be 1 and slip through a 0..10 range.
std::optional<int64_t> RemoteConfigReader::WholeNumber(const std::string& key, int32_t min, int32_t max) const {
    const ConfigValue* value = Require(key);
    if (!value) return std::nullopt;
    const std::optional<int64_t> number = value->TryLongValue();
    if (!number) {
        Unusable(key, "not a whole number");
        return std::nullopt;
    }
    if (*number < min || *number > max) {
        Unusable(key, fmt::format("outside {}..{}", min, max));
        return std::nullopt;
    }
    return number;
}

std::optional<int32_t> RemoteConfigReader::Int(const std::string& key, int32_t min, int32_t max) const {
    const auto number = WholeNumber(key, min, max);
    if (!number) return std::nullopt;
    // Cannot overflow, as WholeNumber has already held the number between two int32_t bounds.
    return static_cast<int32_t>(*number);
}

std::optional<float> RemoteConfigReader::IntAsFloat(const std::string& key, int32_t min, int32_t max) const {
    const auto number = WholeNumber(key, min, max);
    if (!number) return std::nullopt;
    // A float holds whole numbers exactly only up to 16777216; 16777217 becomes 16777216.
    return static_cast<float>(*number);
}

std::optional<float> RemoteConfigReader::Float(const std::string& key, double min, double max) const {
    const ConfigValue* value = Require(key);
    if (!value) return std::nullopt;
    const std::optional<double> number = value->TryDoubleValue();
    // NaN has to be caught here: it compares false with both bounds and would pass the range check
    // below.
    if (!number || !std::isfinite(*number)) {
        Unusable(key, "not a number");
        return std::nullopt;
    }
    if (*number < min || *number > max) {
        Unusable(key, fmt::format("outside {}..{}", min, max));
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<bool> RemoteConfigReader::Bool(const std::string& key) const {
    const ConfigValue* value = Require(key);
    if (!value) return std::nullopt;
    // The vendor reads an empty text as false; here it is no answer at all.
    const std::optional<bool> flag = value->StringValue().empty() ? std::nullopt : value->TryBooleanValue();
    // Tests whether there is an answer, not what it is: a readable false is returned without a
    // warning.
    if (!flag) Unusable(key, "not true or false");
    return flag;
}

std::optional<std::string> RemoteConfigReader::Link(const std::string& key) const {
    const ConfigValue* value = Require(key);
    if (!value) return std::nullopt;
    if (!LinkAllowList::IsAllowed(value->StringValue())) {
        Unusable(key, "not an https address of an allowed host");
        return std::nullopt;
    }
    return value->StringValue();
}

std::optional<std::string> RemoteConfigReader::NonBlank(const std::string& key) const {
    const ConfigValue* value = Require(key);
    if (!value) return std::nullopt;
    // The first character that is not white space returns the whole text untrimmed, so " a " keeps
    // its spaces. The unsigned type matters because std::isspace is undefined for negative values
    // other than EOF.
    for (unsigned char c : value->StringValue())
        if (!std::isspace(c)) return value->StringValue();
    Unusable(key, "empty");
    return std::nullopt;
}
