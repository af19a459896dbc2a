#pragma once
// Typed, checked readings of the fetched remote values, for the start-up rows that apply them. Every
// remote value is outside input: a reading that cannot be used answers nothing and logs a warning
// naming the key, so the caller keeps its current value. The values themselves are never logged
// (one of them is a password).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "services/remoteconfig/RemoteConfigResponse.h"

class RemoteConfigReader {
public:
    using ConfigValue = sdk::remoteconfig::ConfigValue;

    static constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
    static constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

    explicit RemoteConfigReader(const ZeltaSDK::RemoteConfigResponse::ConfigMap& values) : values_(values) {}

    // The value of a key, or null; logs nothing.
    const ConfigValue* Find(const std::string& key) const;

    // The text of a key; a missing key is reported.
    std::optional<std::string> Text(const std::string& key) const;
    // A whole number within [min, max] (the remote 64-bit reading is never cut to 32 bits).
    std::optional<int32_t> Int(const std::string& key, int32_t min = kIntMin, int32_t max = kIntMax) const;
    // A whole number within [min, max], for the targets that keep it as a float.
    std::optional<float> IntAsFloat(const std::string& key, int32_t min = kIntMin, int32_t max = kIntMax) const;
    // A finite number within [min, max], kept as a float.
    std::optional<float> Float(const std::string& key, double min, double max) const;
    // A boolean text ("true", "false", "1", "0", ...); the empty text is not one.
    std::optional<bool> Bool(const std::string& key) const;
    // An address the link allow-list accepts.
    std::optional<std::string> Link(const std::string& key) const;
    // A text with at least one character that is not white space.
    std::optional<std::string> NonBlank(const std::string& key) const;

    // The warnings, for rows that check their values themselves.
    static void Missing(std::string_view key, std::string_view consequence = kKept);
    static void Unusable(std::string_view key, std::string_view reason, std::string_view consequence = kKept);

    static constexpr std::string_view kKept = "the current value is kept";

private:
    const ConfigValue* Require(const std::string& key) const;
    std::optional<int64_t> WholeNumber(const std::string& key, int32_t min, int32_t max) const;

    const ZeltaSDK::RemoteConfigResponse::ConfigMap& values_;
};
