/*
 * Builds, combines, formats and parses signed durations held as one int64 tick count. Constructors
 * and the From functions reduce their input to ticks and throw when the total does not fit; Add,
 * Subtract, Duration and Negate guard the same range. Text output goes through Split, which breaks
 * the count into a sign and unsigned fields that the constant, general and custom forms print.
 * Text input takes the opposite path through ParseTicks, which reports failure by returning false,
 * so TryParse can pass that on and Parse can turn it into a FormatError.
 */
#include "engine/time/TimeSpan.h"

#include "engine/culture/AsciiText.h"

#include <cmath>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {
using ascii::Trim;


// ParseTicks checks days against this before multiplying. The last partial day is not covered by
// it, so the total still needs its own range check.
constexpr int64_t kMaxDays = 10'675'199;  // whole days in TimeSpan::MaxValue

// Callers sum in 128 bits and narrow here, so an oversized total is seen rather than wrapped.
int64_t CheckedTicks(__int128 total) {
    if (total > INT64_MAX || total < INT64_MIN) throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    return static_cast<int64_t>(total);
}

// Infinity fails the range test below as well. FromSeconds(1.5) gives round(1.5 * 10,000,000) =
// 15,000,000 ticks.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double past the int64 range.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0))
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    // The cast is defined only because the range was checked first; converting an out-of-range
    // double to int64 is undefined.
    return TimeSpan(static_cast<int64_t>(ticks));
}



// Pads with leading zeros up to width but never cuts: 7 at width 2 gives "07", 123 at width 2
// stays "123".
void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The fields are magnitudes; the sign is kept apart, so a formatter writes it once or leaves it
// out.
struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks
};

Parts Split(int64_t ticks) {
    bool negative = ticks < 0;
    // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude 2^63 does not fit
    // an int64.
    uint64_t mag = negative ? 0u - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Each field is the whole count of its unit, reduced by the next larger one. For -90 minutes
    // the magnitude is 54,000,000,000 ticks: 1 hour, 90 % 60 = 30 minutes, and negative set.
    return {negative,
            mag / TimeSpan::TicksPerDay,
            mag / TimeSpan::TicksPerHour % 24,
            mag / TimeSpan::TicksPerMinute % 60,
            mag / TimeSpan::TicksPerSecond % 60,
            mag % TimeSpan::TicksPerSecond};
}

// Zero or a negative n gives 1, so callers must keep digit counts at 7 or below themselves.
uint64_t Pow10(int n) {
    uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The fraction's leading `digits` digits, trailing zeros dropped when `trim` is set.
std::string FractionDigits(uint64_t fraction, int digits, bool trim) {
    std::string out;
    // Dividing drops the lower digits without rounding: 1,234,567 ticks at 2 digits is 1,234,567 /
    // 100,000 = "12". Half a second at 3 digits gives "500", or "5" when trimmed. A zero fraction
    // trims to an empty string.
    AppendPadded(out, fraction / Pow10(7 - digits), digits);
    if (trim) {
        while (!out.empty() && out.back() == '0') out.pop_back();
    }
    return out;
}

// The result is at least 1 for a valid i, which keeps the loop in FormatCustom moving forward.
int RepeatCount(std::string_view format, size_t i) {
    size_t j = i;
    while (j < format.size() && format[j] == format[i]) ++j;
    return static_cast<int>(j - i);
}

// Each pass consumes one run of equal letters, one literal or one escape. The sign is not written,
// so 1 hour and -1 hour give the same text.
std::string FormatCustom(int64_t ticks, std::string_view format) {
    Parts p = Split(ticks);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int n = RepeatCount(format, i);
        switch (c) {
            case 'd':
                // Eight digits are enough for the largest day count, 10,675,199. The run length is
                // only a minimum width.
                if (n > 8) throw FormatError("Input string was not in a correct format.");
                AppendPadded(out, p.days, n);
                i += n;
                break;
            case 'h':
            case 'm':
            case 's':
                if (n > 2) throw FormatError("Input string was not in a correct format.");
                AppendPadded(out, c == 'h' ? p.hours : (c == 'm' ? p.minutes : p.seconds), n);
                i += n;
                break;
            case 'f':
            case 'F':
                if (n > 7) throw FormatError("Input string was not in a correct format.");
                out += FractionDigits(p.fraction, n, c == 'F');
                i += n;
                break;
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) throw FormatError("Input string was not in a correct format.");
                // Text between the quotes is copied as it stands; a backslash inside has no
                // special meaning.
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatError("Input string was not in a correct format.");
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                // "%h": a lone pattern letter that would otherwise read as a standard format.
                if (i + 1 >= format.size() || format[i + 1] == '%')
                    throw FormatError("Input string was not in a correct format.");
                // Only the percent sign is skipped; the next pass reads the pattern letter after
                // it.
                ++i;
                break;
            default:
                // Anything else must be quoted or escaped, as the platform requires.
                throw FormatError("Input string was not in a correct format.");
        }
    }
    return out;
}

// Digits only, at most 10 of them (every field fits well below that).
bool ReadNumber(std::string_view& text, uint64_t& value, int& digits) {
    value = 0;
    digits = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        // Counting before adding keeps value below 10^10, so the uint64 cannot wrap. On failure
        // text may already be partly consumed.
        if (++digits > 10) return false;
        value = value * 10 + static_cast<uint64_t>(text.front() - '0');
        text.remove_prefix(1);
    }
    return digits > 0;
}

// Reads up to five numbers and records the separators between them; that separator string then
// decides which field each number is. ticks is written only on success.
bool ParseTicks(std::string_view text, int64_t& ticks) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    uint64_t numbers[5];
    int digitCounts[5];
    std::string seps;
    int count = 0;
    while (true) {
        if (count == 5) return false;
        // At least one digit is required here, so empty text, a lone "-" and a trailing separator
        // all fail.
        if (!ReadNumber(text, numbers[count], digitCounts[count])) return false;
        ++count;
        if (text.empty()) break;
        char sep = text.front();
        if (sep != ':' && sep != '.') return false;
        seps += sep;
        text.remove_prefix(1);
    }
    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    int fractionDigits = 0;
    // A number alone counts days: "6" is six days, not six ticks or seconds.
    if (seps.empty()) {
        days = numbers[0];
    } else if (seps == ":" || seps == "::" || seps == "::.") {
        // One or two colons start at hours, so "1:30" is 1 hour 30 minutes and "1:2:3" has no
        // days. Days need a dot after the first number or a third colon.
        hours = numbers[0];
        minutes = numbers[1];
        if (count > 2) seconds = numbers[2];
        if (count > 3) { fraction = numbers[3]; fractionDigits = digitCounts[3]; }
    } else if (seps == ".:" || seps == ".::" || seps == ".::." || seps == ":::" || seps == ":::.") {
        days = numbers[0];
        hours = numbers[1];
        minutes = numbers[2];
        if (count > 3) seconds = numbers[3];
        if (count > 4) { fraction = numbers[4]; fractionDigits = digitCounts[4]; }
    } else {
        return false;
    }
    // The fraction length must be checked before it is used as a power of ten below.
    if (days > static_cast<uint64_t>(kMaxDays) || hours > 23 || minutes > 59 || seconds > 59 || fractionDigits > 7)
        return false;
    // Scales the digits to ticks by how many were typed: "5" becomes 5 * 10^6 = 5,000,000, while
    // "05" becomes 5 * 10^5 = 500,000.
    fraction *= Pow10(7 - fractionDigits);
    __int128 total = static_cast<__int128>(days) * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                     minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // The sign is applied before the range check because the negative side reaches one tick
    // further, which lets MinValue parse.
    if (negative) total = -total;
    if (total > INT64_MAX || total < INT64_MIN) return false;
    ticks = static_cast<int64_t>(total);
    return true;
}

}  // namespace

// Widening comes before multiplying: the largest int32 of hours is about 7.7e19 ticks, beyond
// int64.
TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : ticks_(CheckedTicks(static_cast<__int128>(hours) * TicksPerHour + static_cast<__int128>(minutes) * TicksPerMinute +
                          static_cast<__int128>(seconds) * TicksPerSecond)) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(days, hours, minutes, seconds, 0) {}

// Fields are simply summed, so mixed signs work: 1 hour and -30 minutes give 30 minutes. Only the
// final total has to fit.
TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    : ticks_(CheckedTicks(static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
                          static_cast<__int128>(minutes) * TicksPerMinute +
                          static_cast<__int128>(seconds) * TicksPerSecond +
                          static_cast<__int128>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t sum;
    // Signed overflow is undefined in C++, so the builtin detects it instead of a test on the
    // finished sum.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t difference;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Duration() const {
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it has no positive counterpart.
    if (ticks_ == INT64_MIN) throw ArgumentError("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw ArgumentError("Negating the minimum value of a TimeSpan is invalid.");
    return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
    Parts p = Split(ticks_);
    std::string out;
    if (p.negative) out += '-';
    if (p.days != 0) {
        out += std::to_string(p.days);
        out += '.';
    }
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out += '.';
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    return ToString(format, CultureInfo::CurrentCulture());
}

// The culture affects only "g" and "G", through the decimal separator. With "." as separator, 1 h
// 2 min 3.5 s is "1:02:03.5" in "g" and "0:01:02:03.5000000" in "G".
std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    if (format == "g" || format == "G") {
        Parts p = Split(ticks_);
        std::string out;
        if (p.negative) out += '-';
        bool longForm = format == "G";
        if (longForm || p.days != 0) {
            out += std::to_string(p.days);
            out += ':';
        }
        AppendPadded(out, p.hours, longForm ? 2 : 1);
        out += ':';
        AppendPadded(out, p.minutes, 2);
        out += ':';
        AppendPadded(out, p.seconds, 2);
        if (longForm || p.fraction != 0) {
            out += culture.NumberDecimalSeparator;
            out += FractionDigits(p.fraction, 7, !longForm);
        }
        return out;
    }
    // One remaining character is an unknown standard format, so a single custom letter must be
    // written as "%h".
    if (format.size() == 1) throw FormatError("Input string was not in a correct format.");
    return FormatCustom(ticks_, format);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) throw FormatError("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    return result;
}

// result keeps its old value when parsing fails.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    int64_t ticks;
    if (!ParseTicks(text, ticks)) return false;
    result = TimeSpan(ticks);
    return true;
}

}  // namespace engine
