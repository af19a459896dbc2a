/*
 * Owns the shared culture records: two constants and one replaceable current culture, each created
 * on first use.
 */
#include "engine/culture/CultureInfo.h"

#include <utility>

namespace engine {

namespace {

CultureInfo MakeInvariant() {
    // Starts from the en-US field defaults, so whatever is not set below, such as month names and
    // separators, is the same in both.
    CultureInfo culture;
    culture.Name = "";
    culture.ShortDatePattern = "MM/dd/yyyy";
    culture.LongDatePattern = "dddd, dd MMMM yyyy";
    culture.ShortTimePattern = "HH:mm";
    culture.LongTimePattern = "HH:mm:ss";
    culture.FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
    culture.MonthDayPattern = "MMMM dd";
    culture.YearMonthPattern = "yyyy MMMM";
    return culture;
}

CultureInfo& Current() {
    static CultureInfo current;
    return current;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant = MakeInvariant();
    return invariant;
}

const CultureInfo& CultureInfo::EnUS() {
    static const CultureInfo enUS;
    return enUS;
}

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

// Assigns into the same object, so references from CurrentCulture() show the new values; copy the
// record to keep the old ones.
void CultureInfo::SetCurrentCulture(CultureInfo culture) { Current() = std::move(culture); }

}  // namespace engine
