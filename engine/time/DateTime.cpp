/*
 * Stores a moment as a count of 100 ns ticks from the start of year 1 plus a kind, and derives
 * calendar fields, arithmetic and text from that count. DateTicks turns a date into ticks and
 * SplitDate turns them back. Formatting expands a one-letter format into a pattern that
 * FormatCustom walks run by run, and ParseExactImpl walks the same patterns against input through
 * a Reader. Free-form parsing tries the ISO layout first and the culture's forms second. Local
 * time and missing date parts come from the installed device clock, so those results depend on it.
 */
#include "engine/time/DateTime.h"

#include "engine/culture/AsciiText.h"

#include <cmath>
#include <optional>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
using ascii::IsWhite;
using ascii::IsDigit;
using ascii::Trim;
constexpr char Lower(char c) { return ascii::ToLower(c); }


// Days of the year that come before each month, so month m has days[m] - days[m - 1] days and the
// last entry is the length of the year.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kMaxMillis = 315'537'897'600'000;  // days from 0001 to 10000, in milliseconds
// Leap days make up the difference from 365 per year: 97 in 400 years, 24 in a century that ends
// without one, and 1 in four years.
constexpr int32_t kDaysPer400Years = 146'097;
constexpr int32_t kDaysPer100Years = 36'524;
constexpr int32_t kDaysPer4Years = 1'461;

const char* kBadFormat = "Input string was not in a correct format.";

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool Leap(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool ValidDate(int32_t year, int32_t month, int32_t day) {
    // The month must be in range before it indexes the table below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int32_t* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    return day <= days[month] - days[month - 1];
}

// Expects a date that passed ValidDate. The full years before this one give 365 days each plus
// their leap days: for 2024-03-01, 2023 * 365 + 505 - 20 + 5 = 738,885, and the 60 days of January
// and February bring it to 738,945.
int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    const int32_t* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

int64_t CheckedDateTicks(int32_t year, int32_t month, int32_t day) {
    if (!ValidDate(year, month, day)) throw ArgumentError("Year, Month, and Day parameters describe an un-representable DateTime.");
    return DateTicks(year, month, day);
}

int64_t CheckedTimeTicks(int32_t hour, int32_t minute, int32_t second) {
    // A second of 60 is refused, so leap seconds cannot be represented.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

struct YMD {
    int32_t year, month, day, dayOfYear;
};

// Undoes DateTicks by taking out whole 400-year, 100-year, 4-year and 1-year blocks in turn,
// leaving n as the zero-based day of the year. Ticks must be within the DateTime range.
YMD SplitDate(int64_t ticks) {
    int32_t n = static_cast<int32_t>(ticks / TimeSpan::TicksPerDay);
    int32_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int32_t y100 = n / kDaysPer100Years;
    // The fourth century of a cycle is one day longer, so 31 December of year 400 (n = 146,096)
    // divides to 4. Held at 3, it stays in year 400 instead of moving into 401.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int32_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int32_t y1 = n / 365;
    // The same happens within four years: 31 December of year 4 has n = 1,460, which divides by
    // 365 to 4.
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    int32_t year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const int32_t* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The search stops by December at the latest, because n is always below the table's last
    // entry.
    int32_t month = 1;
    while (days[month] <= n) ++month;
    return {year, month, n - days[month - 1] + 1, n + 1};
}

// Used where a time-zone shift near either end of the range should stop at the limit instead of
// throwing from the constructor.
int64_t ClampTicks(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// Asks the clock each time, so a newly installed clock or a daylight saving change takes effect at
// once.
TimeSpan DeviceOffset() { return Clock::Device().UtcOffset(); }

// ---- text helpers --------------------------------------------------------------------------




// ASCII letters compare without case; other bytes must match exactly.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // An empty prefix counts as no match, so a culture's empty name or designator is never
    // recognised in the input.
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

// "t" shows the designator's first character, which may take several bytes.
std::string FirstCodePoint(const std::string& text) {
    if (text.empty()) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along with the
    // first byte.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

// Width is a minimum and longer values are not cut: 2024 at width 3 stays "2024". The value must
// not be negative, as zeros would land before its sign.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Length of the run of equal characters at i, at least 1 when i is in range. The pattern loops use
// it both to choose a form and to step forward.
int RepeatCount(std::string_view format, size_t i) {
    size_t j = i;
    while (j < format.size() && format[j] == format[i]) ++j;
    return static_cast<int>(j - i);
}

int64_t Pow10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Style is the number of z letters: for two hours, 1 gives "+2", 2 gives "+02" and 3 gives
// "+02:00".
void AppendOffset(std::string& out, TimeSpan offset, int style) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    // The sign is already written, and dropping it here keeps the remainder positive: -210 minutes
    // becomes "-03:30".
    if (minutes < 0) minutes = -minutes;
    AppendPadded(out, minutes / 60, style == 1 ? 1 : 2);
    if (style >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// Reads the text of a quoted literal starting at format[i] (the quote); i moves past the closing one.
std::string QuotedLiteral(std::string_view format, size_t& i) {
    char quote = format[i++];
    std::string literal;
    while (i < format.size() && format[i] != quote) {
        // A backslash makes the next character literal, which lets the closing quote appear inside
        // the text.
        if (format[i] == '\\' && i + 1 < format.size()) ++i;
        literal += format[i++];
    }
    if (i >= format.size()) throw FormatError(kBadFormat);
    ++i;
    return literal;
}

// A one-letter standard format as its pattern; the culture to use may change to invariant.
std::string ExpandStandard(char c, const CultureInfo*& culture) {
    // Returns a pattern for the custom walkers, so formatting and exact parsing share one
    // definition of each letter. The culture pointer belongs to the caller, who must use it as it
    // stands after the call.
    switch (c) {
        case 'd': return culture->ShortDatePattern;
        case 'D': return culture->LongDatePattern;
        case 'f': return culture->LongDatePattern + " " + culture->ShortTimePattern;
        // U shares the pattern of F; ToString converts the value to UTC before it applies the
        // pattern.
        case 'F': case 'U': return culture->FullDateTimePattern;
        case 'g': return culture->GeneralShortPattern();
        case 'G': return culture->GeneralLongPattern();
        case 'm': case 'M': return culture->MonthDayPattern;
        case 't': return culture->ShortTimePattern;
        case 'T': return culture->LongTimePattern;
        case 'y': case 'Y': return culture->YearMonthPattern;
        case 'o': case 'O':
            // The layouts from here down are the same in every culture, so names and separators
            // must come from the invariant one.
            culture = &CultureInfo::InvariantCulture();
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r': case 'R':
            culture = &CultureInfo::InvariantCulture();
            // GMT is quoted because a bare M would be replaced by the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            culture = &CultureInfo::InvariantCulture();
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            culture = &CultureInfo::InvariantCulture();
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        default: throw FormatError(kBadFormat);
    }
}

// Walks the pattern one run of equal letters at a time, where the run length selects the form.
// Each case must move i forward, by the run or by what it consumed, or the loop would not end.
std::string FormatCustom(const DateTime& value, std::string_view format, const CultureInfo& culture) {
    std::string out;
    YMD date = SplitDate(value.Ticks());
    int32_t hour = value.Hour();
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int n = RepeatCount(format, i);
        switch (c) {
            case 'd':
                // One or two letters give the number, three the short name and four or more the
                // full name. The month case below follows the same scheme.
                if (n <= 2) AppendPadded(out, date.day, n);
                else out += (n == 3 ? culture.AbbreviatedDayNames : culture.DayNames)[static_cast<int>(value.DayOfWeek())];
                i += n;
                break;
            case 'M':
                if (n <= 2) AppendPadded(out, date.month, n);
                else out += (n == 3 ? culture.AbbreviatedMonthNames : culture.MonthNames)[date.month - 1];
                i += n;
                break;
            case 'y':
                // Up to two letters show the last two digits, so 2005 gives "5" or "05". Longer
                // runs show the whole year, with the run length as minimum width.
                if (n <= 2) AppendPadded(out, date.year % 100, n);
                else AppendPadded(out, date.year, n);
                i += n;
                break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1. Runs longer than two letters act
            // like two, here and in the next three cases.
            case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n > 2 ? 2 : n); i += n; break;
            case 'H': AppendPadded(out, hour, n > 2 ? 2 : n); i += n; break;
            case 'm': AppendPadded(out, value.Minute(), n > 2 ? 2 : n); i += n; break;
            case 's': AppendPadded(out, value.Second(), n > 2 ? 2 : n); i += n; break;
            case 'f':
            case 'F': {
                // A tick is the seventh decimal of a second, so there are no further digits to
                // show.
                if (n > 7) throw FormatError(kBadFormat);
                // Digits past the run length are cut, not rounded: a fraction of 1,234,567 ticks
                // with "fff" is divided by 10,000 and gives 123.
                int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond / Pow10(7 - n);
                if (c == 'f') {
                    AppendPadded(out, fraction, n);
                } else if (fraction != 0) {
                    // F drops trailing zeros, so 0.12 s with "FFF" is padded to "120" and trimmed
                    // to "12". The fraction is nonzero in this branch, so the loop stops at a
                    // digit.
                    std::string digits;
                    AppendPadded(digits, fraction, n);
                    while (digits.back() == '0') digits.pop_back();
                    out += digits;
                } else if (!out.empty() && out.back() == '.') {
                    out.pop_back();  // no fraction, so no decimal point either
                }
                i += n;
                break;
            }
            case 't': {
                const std::string& designator = hour < 12 ? culture.AMDesignator : culture.PMDesignator;
                out += n == 1 ? FirstCodePoint(designator) : designator;
                i += n;
                break;
            }
            case 'g': out += "A.D."; i += n; break;
            case 'z':
                // A UTC value shows a zero offset, and the other kinds show the device's offset.
                AppendOffset(out, value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : DeviceOffset(), n > 3 ? 3 : n);
                i += n;
                break;
            case 'K':
                // Unlike z, this writes nothing for an Unspecified value, so the text does not
                // claim a zone that the value lacks.
                if (value.Kind() == DateTimeKind::Utc) out += 'Z';
                else if (value.Kind() == DateTimeKind::Local) AppendOffset(out, DeviceOffset(), 3);
                i += 1;
                break;
            case ':': out += culture.TimeSeparator; i += 1; break;
            case '/': out += culture.DateSeparator; i += 1; break;
            case '\'':
            // QuotedLiteral moves i past the closing quote itself.
            case '"': out += QuotedLiteral(format, i); break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatError(kBadFormat);
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatError(kBadFormat);
                // Only the percent sign is skipped and the next round handles the letter. This
                // makes "%d" a custom day number, where "d" alone would be the standard short
                // date.
                i += 1;
                break;
            // Bytes with no meaning are copied one at a time, which carries multi-byte UTF-8
            // characters through intact.
            default: out += c; i += 1; break;
        }
    }
    return out;
}

// ---- parsing -------------------------------------------------------------------------------

class Reader {
public:
    // Keeps a view and a position, so the text must outlive the reader. Copying a reader is cheap
    // and gives an independent position for trying out a form.
    explicit Reader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The zero returned at the end can also be a real character of the text, so a caller that
    // compares against pattern characters must check AtEnd too.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    std::string_view Rest() const { return text_.substr(pos_); }
    void Skip(size_t n) { pos_ += n; }

    // Between minDigits and maxDigits digits.
    bool Number(int minDigits, int maxDigits, int32_t& value, int* count = nullptr) {
        // Digits beyond maxDigits stay unread for the next step. On failure the digits already
        // read remain consumed, so callers give up or drop their copy of the reader.
        int digits = 0;
        value = 0;
        while (digits < maxDigits && !AtEnd() && IsDigit(Peek())) {
            value = value * 10 + (Peek() - '0');
            ++pos_;
            ++digits;
        }
        if (count) *count = digits;
        return digits >= minDigits;
    }
    // An empty literal never matches, so an unset separator cannot match everywhere.
    bool Literal(std::string_view literal) {
        // The position moves only on a match, so callers can try several literals in a row from
        // the same place.
        if (literal.empty() || Rest().substr(0, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }
    bool LiteralIgnoreCase(std::string_view literal) {
        if (!StartsWithIgnoreCase(Rest(), literal)) return false;
        pos_ += literal.size();
        return true;
    }
    void SkipWhite() {
        while (!AtEnd() && IsWhite(Peek())) ++pos_;
    }
    // Index of the longest name that starts the rest, or -1.
    template <size_t N>
    int Name(const std::array<std::string, N>& names) {
        // Taking the longest match keeps a name from being cut short when another name is its
        // beginning. Empty entries never match, and on equal length the earlier index wins.
        int best = -1;
        size_t bestLength = 0;
        for (size_t i = 0; i < N; ++i) {
            if (names[i].size() > bestLength && StartsWithIgnoreCase(Rest(), names[i])) {
                best = static_cast<int>(i);
                bestLength = names[i].size();
            }
        }
        if (best >= 0) pos_ += bestLength;
        return best;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Two-digit years cover 1950 to 2049: 49 gives 2049 and 50 gives 1950.
int32_t FourDigitYear(int32_t twoDigits) { return twoDigits + (twoDigits > 49 ? 1900 : 2000); }

enum class Designator { None, Am, Pm };

Designator ReadDesignator(Reader& in, const CultureInfo& culture, bool firstLetterOnly) {
    auto match = [&](const std::string& name) {
        // A culture may leave a designator empty, and such a one is treated as absent from the
        // input.
        if (name.empty()) return false;
        return in.LiteralIgnoreCase(firstLetterOnly ? FirstCodePoint(name) : name);
    };
    // The longer designator first, so one that starts the other cannot shadow it.
    bool amFirst = culture.AMDesignator.size() >= culture.PMDesignator.size();
    if (amFirst ? match(culture.AMDesignator) : match(culture.PMDesignator)) return amFirst ? Designator::Am : Designator::Pm;
    if (amFirst ? match(culture.PMDesignator) : match(culture.AMDesignator)) return amFirst ? Designator::Pm : Designator::Am;
    return Designator::None;
}

enum class Zone { None, Utc, Offset };

// "Z", "+hh:mm", "+hhmm", "-hh:mm", "-hhmm"; Zone::None when none starts the text.
bool ReadZone(Reader& in, Zone& zone, TimeSpan& offset) {
    // Returning true with Zone::None means that no zone was written, which is acceptable. False
    // means that a sign was found but the digits after it were malformed or out of range.
    zone = Zone::None;
    if (in.Peek() == 'Z') {
        in.Skip(1);
        zone = Zone::Utc;
        return true;
    }
    if (in.Peek() != '+' && in.Peek() != '-') return true;
    bool negative = in.Peek() == '-';
    in.Skip(1);
    int32_t hours, minutes = 0;
    if (!in.Number(2, 2, hours)) return false;
    if (in.Peek() == ':') in.Skip(1);
    // Minutes are required, so "+02" alone is refused.
    if (!in.Number(2, 2, minutes)) return false;
    if (hours > 23 || minutes > 59) return false;
    int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    // The sign applies to hours and minutes together: "-05:30" is minus five and a half hours.
    offset = TimeSpan(negative ? -ticks : ticks);
    zone = Zone::Offset;
    return true;
}

struct IsoFields {
    int64_t ticks = 0;  // as written, before any designator is applied
    Zone zone = Zone::None;
    TimeSpan offset;
};

// "yyyy-MM-dd", then optionally "THH:mm[:ss[.fraction]]" and a designator. Fraction digits past
// the seventh are dropped.
bool ReadIso(std::string_view text, IsoFields& fields, bool requireTime) {
    // Surrounding white space is ignored, but the final AtEnd check refuses anything else left
    // over.
    Reader in(Trim(text));
    int32_t year, month, day, hour = 0, minute = 0, second = 0;
    if (!in.Number(4, 4, year) || !in.Literal("-") || !in.Number(2, 2, month) || !in.Literal("-") ||
        !in.Number(2, 2, day))
        return false;
    if (!ValidDate(year, month, day)) return false;
    int64_t fraction = 0;
    if (in.Literal("T")) {
        if (!in.Number(2, 2, hour) || !in.Literal(":") || !in.Number(2, 2, minute)) return false;
        if (in.Literal(":")) {
            if (!in.Number(2, 2, second)) return false;
            if (in.Literal(".")) {
                int digits = 0;
                // Peek returns zero at the end of the text, which is no digit, so the loop needs
                // no separate end check.
                while (IsDigit(in.Peek())) {
                    if (digits < 7) fraction = fraction * 10 + (in.Peek() - '0');
                    ++digits;
                    in.Skip(1);
                }
                if (digits == 0) return false;
                // The digits are scaled to ticks: ".12" reads as 12 and becomes 12 * 10^5 =
                // 1,200,000 ticks, or 0.12 s.
                if (digits < 7) fraction *= Pow10(7 - digits);
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
        // A zone is read only after a time, so a bare date followed by "Z" fails the AtEnd check
        // below.
        if (!ReadZone(in, fields.zone, fields.offset)) return false;
    } else if (requireTime) {
        return false;
    }
    if (!in.AtEnd()) return false;
    fields.ticks = DateTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                   second * TimeSpan::TicksPerSecond + fraction;
    return true;
}

// Turns a wall-clock reading with a zone into the result's ticks and kind: "Z" keeps Utc, an
// offset converts to device local time, no zone stays Unspecified.
bool ApplyZone(int64_t ticks, Zone zone, TimeSpan offset, DateTime& result) {
    if (zone == Zone::None) {
        result = DateTime(ticks);
        return true;
    }
    if (zone == Zone::Utc) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    // The offset is how far the written time is ahead of UTC, so it is subtracted: 10:00 at +02:00
    // is 08:00 UTC.
    int64_t utc = ticks - offset.Ticks();
    // Checked here so that an out-of-range result is reported as false and not thrown by the
    // constructor.
    if (utc < 0 || utc > DateTime::MaxTicks) return false;
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return true;
}

// The order of day, month and year in a culture's short date pattern.
std::string DateOrder(const CultureInfo& culture) {
    std::string order;
    std::string_view pattern = culture.ShortDatePattern;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Quoted text is skipped, so its letters are not taken for date fields. An unclosed quote
        // ends the scan.
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) break;
            i = end;
        } else if ((c == 'd' || c == 'M' || c == 'y') && order.find(c) == std::string::npos) {
            order += c;
        }
    }
    // A pattern that lacks one of the three fields falls back to month, day, year.
    return order.size() == 3 ? order : "Mdy";
}

bool ReadDateSeparator(Reader& in, const CultureInfo& culture) {
    // Slash and dash are accepted in every culture, after the culture's own separator has been
    // tried.
    return (!culture.DateSeparator.empty() && in.Literal(culture.DateSeparator)) || in.Literal("/") || in.Literal("-");
}

bool ReadTimeSeparator(Reader& in, const CultureInfo& culture) {
    return (!culture.TimeSeparator.empty() && in.Literal(culture.TimeSeparator)) || in.Literal(":");
}

// The culture's general forms: a date in the short-date order, a time, or both.
bool ParseGeneral(std::string_view text, const CultureInfo& culture, DateTime& result) {
    Reader in(Trim(text));
    if (in.AtEnd()) return false;
    std::optional<int64_t> dateTicks;
    {
        // The date is tried on a copy. If the text does not have the shape of a date, `in` is
        // still at the start and the same text is read as a time: "10:30" stops at the colon when
        // that is not a date separator.
        Reader probe = in;
        int32_t values[3];
        int digitCounts[3];
        bool ok = probe.Number(1, 4, values[0], &digitCounts[0]);
        for (int k = 1; ok && k < 3; ++k)
            ok = ReadDateSeparator(probe, culture) && probe.Number(1, 4, values[k], &digitCounts[k]);
        // The third number must end the text or be followed by white space, otherwise this is not
        // taken as a date.
        if (ok && (probe.AtEnd() || IsWhite(probe.Peek()))) {
            std::string order = DateOrder(culture);
            int32_t year = 0, month = 0, day = 0;
            for (int k = 0; k < 3; ++k) {
                // The order string maps each position to its field: with "dMy", "5/3/24" is 5
                // March 2024.
                if (order[k] == 'y') year = digitCounts[k] <= 2 ? FourDigitYear(values[k]) : values[k];
                else if (order[k] == 'M') month = values[k];
                else day = values[k];
                if (order[k] != 'y' && digitCounts[k] > 2) return false;
            }
            // Text that is shaped like a date but has impossible values fails here and is not
            // tried again as a time.
            if (!ValidDate(year, month, day)) return false;
            dateTicks = DateTicks(year, month, day);
            in = probe;
            in.SkipWhite();
        }
    }
    int64_t timeTicks = 0;
    if (!in.AtEnd()) {
        int32_t hour, minute = 0, second = 0;
        int64_t fraction = 0;
        if (!in.Number(1, 2, hour)) return false;
        bool hasMinutes = ReadTimeSeparator(in, culture);
        if (hasMinutes) {
            if (!in.Number(2, 2, minute)) return false;
            if (ReadTimeSeparator(in, culture)) {
                if (!in.Number(2, 2, second)) return false;
                if (in.Literal(".") || in.Literal(culture.NumberDecimalSeparator)) {
                    int32_t digits;
                    int count;
                    // At most seven digits are taken; an eighth is left unread and fails the AtEnd
                    // check below.
                    if (!in.Number(1, 7, digits, &count)) return false;
                    // The digit count sets the scale: ".5" is 5 * 10^6 = 5,000,000 ticks, half a
                    // second.
                    fraction = digits * Pow10(7 - count);
                }
            }
        }
        in.SkipWhite();
        Designator designator = ReadDesignator(in, culture, false);
        if (!in.AtEnd()) return false;
        // A bare hour needs AM or PM to read as a time.
        if (!hasMinutes && designator == Designator::None) return false;
        if (designator != Designator::None) {
            // With a designator the hour is on the 12-hour clock: 12 AM becomes 0, 12 PM stays 12
            // and 3 PM becomes 15.
            if (hour > 12) return false;
            if (designator == Designator::Am && hour == 12) hour = 0;
            if (designator == Designator::Pm && hour != 12) hour += 12;
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
        timeTicks = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    fraction;
    } else if (!dateTicks) {
        return false;
    }
    // A time without a date is placed on today's date by the device clock.
    int64_t date = dateTicks ? *dateTicks : DateTime::Now().Date().Ticks();
    result = DateTime(date + timeTicks);
    return true;
}

bool ParseExactImpl(std::string_view text, std::string_view format, const CultureInfo& cultureIn, DateTime& result) {
    if (format.empty()) return false;
    const CultureInfo* culture = &cultureIn;
    std::string expanded;
    if (format.size() == 1) {
        // The pattern helpers report a bad format by throwing; here it becomes a false result, as
        // for text that does not match.
        try {
            expanded = ExpandStandard(format[0], culture);
        } catch (const FormatError&) {
            return false;
        }
        // The view now points into `expanded`, which therefore has to live as long as the loop
        // below.
        format = expanded;
    }
    Reader in(text);
    // Left unset when the pattern has no such field, which is how the defaults after the loop tell
    // an absent field from one that was read.
    std::optional<int32_t> year, month, day, dayOfWeek;
    int32_t hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    bool twelveHour = false;
    Designator designator = Designator::None;
    Zone zone = Zone::None;
    TimeSpan offset;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int n = RepeatCount(format, i);
        int32_t v = 0;
        switch (c) {
            case 'd':
                if (n <= 2) {
                    // One letter accepts one or two digits, while two letters require exactly two.
                    if (!in.Number(n, 2, v)) return false;
                    day = v;
                } else {
                    int index = in.Name(n == 3 ? culture->AbbreviatedDayNames : culture->DayNames);
                    if (index < 0) return false;
                    // The weekday cannot be checked until the whole date is known, so it is kept
                    // for the comparison near the end.
                    dayOfWeek = index;
                }
                i += n;
                break;
            case 'M':
                if (n <= 2) {
                    if (!in.Number(n, 2, v)) return false;
                    month = v;
                } else {
                    int index = in.Name(n == 3 ? culture->AbbreviatedMonthNames : culture->MonthNames);
                    if (index < 0) return false;
                    month = index + 1;
                }
                i += n;
                break;
            case 'y':
                if (n <= 2) {
                    if (!in.Number(n, 2, v)) return false;
                    year = FourDigitYear(v);
                } else {
                    // "yyy" takes three or four digits and "yyyy" exactly four; a longer run
                    // requires as many digits as it has letters.
                    if (!in.Number(n, n > 4 ? n : 4, v)) return false;
                    year = v;
                }
                i += n;
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's':
                if (!in.Number(n >= 2 ? 2 : 1, 2, v)) return false;
                // Remembers that the hour came from a 12-hour field, so that a value such as 13
                // can be refused after the loop.
                if (c == 'h') { hour = v; twelveHour = true; }
                else if (c == 'H') hour = v;
                else if (c == 'm') minute = v;
                else second = v;
                i += n;
                break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                int count = 0;
                // With f the digit count must equal the run length, while F accepts anything from
                // no digits up to it.
                if (!in.Number(c == 'f' ? n : 0, n, v, &count)) return false;
                // Scaled by the digits actually read, so "5" under "FFF" is half a second and no
                // digits give 0.
                fraction = v * Pow10(7 - count);
                i += n;
                break;
            }
            case 't':
                // A single t matches only the designator's first character; longer runs match all
                // of it.
                designator = ReadDesignator(in, *culture, n == 1);
                if (designator == Designator::None) return false;
                i += n;
                break;
            case 'z': {
                char sign = in.Peek();
                // This field needs a sign and does not accept "Z"; K is the one that takes it.
                if (sign != '+' && sign != '-') return false;
                in.Skip(1);
                int32_t hours, minutes = 0;
                if (!in.Number(n == 1 ? 1 : 2, 2, hours)) return false;
                // Three or more letters also require a colon and two minute digits; shorter runs
                // read hours only.
                if (n >= 3 && (!in.Literal(":") || !in.Number(2, 2, minutes))) return false;
                if (hours > 23 || minutes > 59) return false;
                int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
                offset = TimeSpan(sign == '-' ? -ticks : ticks);
                zone = Zone::Offset;
                i += n;
                break;
            }
            case 'K':
                // K also matches when the text has no zone, and the result then stays Unspecified.
                if (!ReadZone(in, zone, offset)) return false;
                i += 1;
                break;
            case 'g':
                // The era is optional: it is skipped when present and its absence is no error.
                in.LiteralIgnoreCase("A.D.");
                i += n;
                break;
            case ':':
                if (!in.Literal(culture->TimeSeparator)) return false;
                i += 1;
                break;
            case '/':
                if (!in.Literal(culture->DateSeparator)) return false;
                i += 1;
                break;
            case '\'':
            case '"': {
                std::string literal;
                try {
                    literal = QuotedLiteral(format, i);
                } catch (const FormatError&) {
                    return false;
                }
                // Reader::Literal refuses an empty string, so an empty pair of quotes has to be
                // let through here.
                if (!literal.empty() && !in.Literal(literal)) return false;
                break;
            }
            case '\\':
                if (i + 1 >= format.size() || in.Peek() != format[i + 1]) return false;
                in.Skip(1);
                i += 2;
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                i += 1;
                break;
            default:
                // The AtEnd test separates the zero that Peek gives at the end from a zero
                // character in the text.
                if (in.Peek() != c || in.AtEnd()) return false;
                in.Skip(1);
                i += 1;
                break;
        }
    }
    if (!in.AtEnd()) return false;
    // Applied after the loop because a pattern may place the designator before or after the hour.
    if (designator != Designator::None) {
        if (hour > 12) return false;
        if (designator == Designator::Am && hour == 12) hour = 0;
        if (designator == Designator::Pm && hour != 12) hour += 12;
    } else if (twelveHour && hour > 12) {
        return false;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    // With no date field at all, the date is today's by the device clock.
    if (!year && !month && !day) {
        DateTime today = DateTime::Now();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    }
    // With a partial date, a missing year is the current one and a missing month or day is 1: "05"
    // under the pattern "MM" gives 1 May of this year.
    int32_t y = year ? *year : DateTime::Now().Year();
    int32_t mo = month.value_or(1), d = day.value_or(1);
    if (!ValidDate(y, mo, d)) return false;
    int64_t ticks = DateTicks(y, mo, d) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + fraction;
    // A weekday that was read must agree with the date, or the text is refused.
    if (dayOfWeek && static_cast<int32_t>(DateTime(ticks).DayOfWeek()) != *dayOfWeek) return false;
    return ApplyZone(ticks, zone, offset, result);
}

}  // namespace

// ---- construction and fields -----------------------------------------------------------------

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    // The other constructors check their calendar fields instead, and valid fields cannot leave
    // this range.
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

// The check sits in the initialiser list so that no ticks are computed from an impossible date.
DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : ticks_(CheckedDateTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : ticks_(CheckedDateTicks(year, month, day) + CheckedTimeTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) throw ArgumentError("Millisecond must be between 0 and 999.");
    // Added after the range check and to whole seconds, so even the last second of year 9999 stays
    // within MaxTicks.
    ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() { return Clock::Device().Now(); }
DateTime DateTime::UtcNow() { return Clock::Device().UtcNow(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999) throw ArgumentError("Year must be between 1 and 9999.");
    return Leap(year);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) throw ArgumentError("Month must be between one and twelve.");
    // IsLeapYear also rejects a year outside 1 to 9999, so both arguments are checked.
    const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Each of these getters splits the ticks again. Code that needs several fields at once, such as
// AddMonths, calls SplitDate once instead.
int32_t DateTime::Year() const { return SplitDate(ticks_).year; }
int32_t DateTime::Month() const { return SplitDate(ticks_).month; }
int32_t DateTime::Day() const { return SplitDate(ticks_).day; }
int32_t DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear; }

// 1/1/0001 was a Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 gives 1, so Monday is 1 and Sunday is 0; the name tables are indexed with the same
    // number.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

// ---- arithmetic ------------------------------------------------------------------------------

DateTime DateTime::AddTicks(int64_t value) const {
    // The limits are compared against the distance to each end, because adding first could
    // overflow.
    if (value > MaxTicks - ticks_ || value < -ticks_) throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks_ + value, kind_);
}

namespace {

// Shared by the Add methods that take a double. The amount is rounded to whole milliseconds,
// halves away from zero: 1.5 ms adds 2 and -1.5 ms takes away 2.
DateTime AddScaled(const DateTime& d, double value, int64_t millisPerUnit) {
    // NaN compares false with everything, so the range test below would let it through to the
    // integer conversion.
    if (std::isnan(value)) throw ArgumentError("Value to add was out of range.");
    double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Tested while still a double, since converting a value too large for int64_t is undefined.
    // Within this limit the product with TicksPerMillisecond also fits.
    if (millis <= -static_cast<double>(kMaxMillis) || millis >= static_cast<double>(kMaxMillis))
        throw ArgumentError("Value to add was out of range.");
    return d.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1'000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000); }

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120'000 || months > 120'000) throw ArgumentError("Months value must be between +/-120000.");
    YMD date = SplitDate(ticks_);
    // Months are counted from zero so that division and remainder give year and month: March minus
    // five months is index -3.
    int32_t index = date.month - 1 + months;
    // Integer division rounds towards zero, so negative indexes are shifted by 11 to round down:
    // (-3 - 11) / 12 is -1, the previous year, and the next line makes the month 10.
    int32_t year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int32_t month = (index % 12 + 12) % 12 + 1;
    if (year < 1 || year > 9999) throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    int32_t day = date.day;
    int32_t limit = DaysInMonth(year, month);
    // A day that the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February.
    if (day > limit) day = limit;
    return DateTime(DateTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
    // This limit keeps years * 12 within the range that AddMonths accepts. 29 February plus one
    // year becomes 28 February through the day limit there.
    if (years < -10'000 || years > 10'000) throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // The smallest int64_t has no positive counterpart, so it cannot be negated below.
    if (value.Ticks() == INT64_MIN) throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    return AddTicks(-value.Ticks());
}

DateTime DateTime::ToLocalTime(TimeSpan localOffset) const {
    // A Local value is already converted. An Unspecified one is taken as UTC here, while
    // ToUniversalTime takes it as local, so the kind should be set before converting.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + localOffset.Ticks()), DateTimeKind::Local);
}

DateTime DateTime::ToLocalTime() const { return ToLocalTime(DeviceOffset()); }

DateTime DateTime::ToUniversalTime(TimeSpan localOffset) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - localOffset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToUniversalTime() const { return ToUniversalTime(DeviceOffset()); }

// ---- text ----------------------------------------------------------------------------------

std::string DateTime::ToString() const { return ToString("G", CultureInfo::CurrentCulture()); }

std::string DateTime::ToString(std::string_view format) const { return ToString(format, CultureInfo::CurrentCulture()); }

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        // Starts as the caller's culture and may be switched by ExpandStandard, so FormatCustom
        // must be given this pointer's target and not the parameter.
        const CultureInfo* used = &culture;
        std::string pattern = ExpandStandard(format[0], used);
        DateTime value = format[0] == 'U' ? ToUniversalTime() : *this;
        return FormatCustom(value, pattern, *used);
    }
    return FormatCustom(*this, format, culture);
}

DateTime DateTime::Parse(std::string_view text) { return Parse(text, CultureInfo::CurrentCulture()); }

DateTime DateTime::Parse(std::string_view text, const CultureInfo& culture) {
    DateTime result;
    if (!TryParse(text, culture, result))
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    return TryParse(text, CultureInfo::CurrentCulture(), result);
}

bool DateTime::TryParse(std::string_view text, const CultureInfo& culture, DateTime& result) {
    IsoFields iso;
    // The ISO layout wins in every culture, so "2024-03-05" is always 5 March. Once the text fits
    // it, a result that ApplyZone refuses is final and the culture's forms are not tried.
    if (ReadIso(text, iso, false)) return ApplyZone(iso.ticks, iso.zone, iso.offset, result);
    return ParseGeneral(text, culture, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture) {
    DateTime result;
    if (!TryParseExact(text, format, culture, result))
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                             DateTime& result) {
    return ParseExactImpl(text, format, culture, result);
}

bool DateTime::TryParseIso8601(std::string_view text, DateTime& result, TimeSpan deviceOffset) {
    IsoFields iso;
    // A time is required here, unlike in TryParse, so a bare date is refused.
    if (!ReadIso(text, iso, true)) return false;
    // Text without a zone is read as device time: 01:00 on 1 January with an offset of two hours
    // becomes 23:00 UTC on 31 December.
    TimeSpan offset = iso.zone == Zone::Utc ? TimeSpan::Zero() : (iso.zone == Zone::Offset ? iso.offset : deviceOffset);
    int64_t utc = iso.ticks - offset.Ticks();
    // Returns before `result` is written, so a failed call leaves the caller's value as it was.
    if (utc < 0 || utc > MaxTicks) return false;
    result = DateTime(utc, DateTimeKind::Utc);
    return true;
}

bool DateTime::TryParseIso8601(std::string_view text, DateTime& result) {
    // The offset is the one in force now, not the one at the date in the text.
    return TryParseIso8601(text, result, DeviceOffset());
}

}  // namespace engine
