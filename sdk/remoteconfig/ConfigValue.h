#pragma once
// One remote-configuration value as the vendor hands it out: the raw text and where it came from.
// The typed readings parse the text the way the vendor does; a text of another form throws
// engine::FormatError, so a caller that applies many keys can guard each one. The Try forms answer
// nothing instead, for callers that prefer no exception.
#include <cstdint>
#include <optional>
#include <string>

namespace sdk::remoteconfig {

enum class ValueSource {
    StaticValue,   // the key is unknown: an empty value
    DefaultValue,  // an in-app default registered with the vendor
    RemoteValue,   // fetched and activated
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string data, ValueSource source) : data_(std::move(data)), source_(source) {}

    const std::string& StringValue() const { return data_; }
    ValueSource Source() const { return source_; }

    // A whole decimal number in the 64-bit range ("30", " -2 "); "30.5" or "abc" throw.
    int64_t LongValue() const;
    // A decimal number with optional fraction and exponent, invariant culture.
    double DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" are true and "0", "false", "f", "no", "n", "off" and the
    // empty text are false, in any case; anything else throws.
    bool BooleanValue() const;

    std::optional<int64_t> TryLongValue() const;
    std::optional<double> TryDoubleValue() const;
    std::optional<bool> TryBooleanValue() const;

    friend bool operator==(const ConfigValue&, const ConfigValue&) = default;

private:
    std::string data_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace sdk::remoteconfig
