#pragma once
// A calendar date and time in 100 ns ticks since 1/1/0001 00:00, with a kind, like .NET's
// DateTime. The engine has no time-zone database: local/UTC conversion uses an offset, by default
// the one the installed device Clock reports.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

class CultureInfo;

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] and invalid fields throw ArgumentError.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // From Clock::Device().
    static DateTime Now();     // kind Local
    static DateTime UtcNow();  // kind Utc
    static DateTime Today();   // Now().Date()

    static bool IsLeapYear(int32_t year);              // throws ArgumentError outside 1..9999
    static int32_t DaysInMonth(int32_t year, int32_t month);  // throws ArgumentError on bad fields
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Results outside MinValue..MaxValue throw ArgumentError. The double forms round to the
    // nearest millisecond.
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; the day is clamped to the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }

    // Local kind stays; Utc and Unspecified are read as UTC. Clamped to MinValue..MaxValue.
    DateTime ToLocalTime(TimeSpan localOffset) const;
    DateTime ToLocalTime() const;
    // Utc kind stays; Local and Unspecified are read as local time at the offset.
    DateTime ToUniversalTime(TimeSpan localOffset) const;
    DateTime ToUniversalTime() const;

    // The current culture's general form; "12/26/2026 3:54:47 AM" in en-US.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    // Standard formats d D f F g G m M o O r R s t T u U y Y, or a custom pattern of d dd ddd dddd
    // M MM MMM MMMM y yy yyy yyyy h hh H HH m mm s ss f..fffffff F..FFFFFFF t tt K z zz zzz, with
    // '...' / "..." literals, \ escapes and % before a lone pattern letter; ':' and '/' are the culture's
    // separators. Bad patterns throw FormatError.
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // The culture's date and time forms ("12/26/2026 3:54:47 AM", "12/26/2026 15:54", "12/26/2026"),
    // one- or two-digit fields, seconds and AM/PM optional, or an ISO 8601 text; a lone time is
    // today. Kind Unspecified, except ISO texts with a designator ("Z" gives Utc, an offset gives
    // Local). Parse throws FormatError.
    static DateTime Parse(std::string_view text);
    static DateTime Parse(std::string_view text, const CultureInfo& culture);
    static bool TryParse(std::string_view text, DateTime& result);
    static bool TryParse(std::string_view text, const CultureInfo& culture, DateTime& result);
    // The text must match the format (standard or custom, as ToString) exactly. Missing date fields
    // are today when none is given, else year = this year, month and day = 1.
    static DateTime ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture);
    static bool TryParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                              DateTime& result);
    // "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" then "Z", "+hh:mm", "+hhmm", "-hh:mm" or nothing (local time
    // at deviceOffset), white space trimmed. The result is always UTC.
    static bool TryParseIso8601(std::string_view text, DateTime& result, TimeSpan deviceOffset);
    static bool TryParseIso8601(std::string_view text, DateTime& result);

    static int Compare(DateTime a, DateTime b) { return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0); }
    // Ticks only; the kind is ignored.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
inline DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
inline TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }

}  // namespace engine
