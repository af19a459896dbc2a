// Date and time texts from outside: the host's --now, stored dates (en-US and the older
// form), and time spans.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// The results are dropped, since only crashes, hangs and unexpected exceptions count here. The Try
// calls stand outside the try block, so anything they throw ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // One variable serves every call below; its value is not read between them.
    engine::DateTime date;
    (void)engine::DateTime::TryParseIso8601(text, date, engine::TimeSpan::Zero());
    (void)engine::DateTime::TryParseIso8601(text, date, engine::TimeSpan::FromHours(14));
    (void)engine::DateTime::TryParse(text, date);
    (void)engine::DateTime::TryParse(text, engine::CultureInfo::EnUS(), date);
    (void)engine::DateTime::TryParse(text, engine::CultureInfo::InvariantCulture(), date);
    (void)engine::DateTime::TryParseExact(text, "MM/dd/yyyy h:mm tt", engine::CultureInfo::EnUS(), date);
    // Parse is the throwing form, so a FormatError is an accepted answer to bad text.
    try {
        (void)engine::DateTime::Parse(text);
    } catch (const engine::FormatError&) {
    }
    engine::TimeSpan span;
    (void)engine::TimeSpan::TryParse(text, span);
    return 0;
}
