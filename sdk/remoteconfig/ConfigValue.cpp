/*
 * Reads one stored text as a whole number, a number or a boolean on demand. The Try methods do the
 * parsing and answer nullopt for a text they cannot read; each throwing method calls its Try twin
 * and turns nullopt into a FormatError quoting the text, so both forms accept the same input.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/culture/NumberFormat.h"
#include "engine/runtime/Errors.h"

namespace sdk::remoteconfig {

namespace {

std::string Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a plain char can hold for non-ASCII bytes.
    for (char c : text) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

[[noreturn]] void NotOfForm(const std::string& data, const char* form) {
    throw engine::FormatError("The remote value '" + data + "' is not " + form + ".");
}

}  // namespace

std::optional<int64_t> ConfigValue::TryLongValue() const {
    int64_t value = 0;
    if (!engine::NumberFormat::TryParseInt64(data_, value)) return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::TryDoubleValue() const {
    double value = 0.0;
    if (!engine::NumberFormat::TryParseDouble(data_, value)) return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::TryBooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> kFalse = {"0", "false", "f", "no", "n", "off", ""};
    // " Yes " becomes "yes" and reads as true; "2" is in neither list and gives nullopt.
    const std::string text = Lower(Trimmed(data_));
    if (std::find(kTrue.begin(), kTrue.end(), text) != kTrue.end()) return true;
    if (std::find(kFalse.begin(), kFalse.end(), text) != kFalse.end()) return false;
    return std::nullopt;
}

int64_t ConfigValue::LongValue() const {
    if (auto v = TryLongValue()) return *v;
    NotOfForm(data_, "a whole number");
}

double ConfigValue::DoubleValue() const {
    if (auto v = TryDoubleValue()) return *v;
    NotOfForm(data_, "a number");
}

bool ConfigValue::BooleanValue() const {
    if (auto v = TryBooleanValue()) return *v;
    NotOfForm(data_, "a boolean");
}

}  // namespace sdk::remoteconfig
