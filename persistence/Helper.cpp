/*
 * Turns stored text and integers back into ints, bools and dates. Number parsing is left to
 * NumberFormat, while dates go through a rewrite step so that one en-US parse covers both the
 * older and the present form.
 */
#include "persistence/Helper.h"

#include <algorithm>
#include <cctype>

#include "engine/culture/CultureInfo.h"
#include "engine/culture/NumberFormat.h"

namespace ZeltaSDK::Helper {

namespace {
// The form older builds wrote, in whatever culture the device had then.
constexpr std::string_view kOlderDatePattern = "MM/dd/yyyy h:mm tt";
}  // namespace

int32_t ToInt(bool value) { return value ? 1 : 0; }

int32_t ToInt(std::string_view value) { return engine::NumberFormat::ParseInt32(value); }

bool ToBool(int32_t value) { return value == 1; }

bool ToBool(std::string_view value) {
    std::string lower(value);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

engine::DateTime ToDateTime(std::string_view dateString) {
    const engine::CultureInfo& enUS = engine::CultureInfo::EnUS();
    std::string text(dateString);
    engine::DateTime older;
    // A match is rewritten in en-US; anything else reaches Parse unchanged, which reports
    // unreadable text.
    if (engine::DateTime::TryParseExact(dateString, kOlderDatePattern, engine::CultureInfo::CurrentCulture(), older))
        text = older.ToString(kOlderDatePattern, enUS);
    engine::DateTime parsed = engine::DateTime::Parse(text, enUS);
    return engine::DateTime::SpecifyKind(parsed, engine::DateTimeKind::Unspecified);
}

}  // namespace ZeltaSDK::Helper
