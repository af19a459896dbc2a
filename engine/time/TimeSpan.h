#pragma once
// A signed duration in 100 ns ticks, with the .NET TimeSpan's fields, arithmetic and text forms.
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

class CultureInfo;

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Fields may be negative or beyond their range (90 minutes is fine); throws ArgumentError when
    // the total does not fit.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

    // ticks = round(value * ticks per unit); NaN or out of range throws ArgumentError.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Components carry the sign of the whole span.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Arithmetic that leaves the int64 range throws ArgumentError.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Duration() const;  // absolute value
    TimeSpan Negate() const;
    static int Compare(TimeSpan a, TimeSpan b) { return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0); }

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c"/"t"/"T" constant, "g" short general "[-][d:]h:mm:ss[.FFFFFFF]", "G" long general
    // "[-]d:hh:mm:ss.fffffff", or a custom pattern of d..dddddddd h hh m mm s ss f..fffffff F..FFFFFFF
    // with '...' / "..." literals and \ escapes. Bad patterns throw FormatError.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // "[ws][-]{d | [d.]hh:mm[:ss[.fffffff]] | d:hh:mm[:ss[.fffffff]]}[ws]", fields range-checked
    // (hours 0-23, minutes and seconds 0-59, up to seven fraction digits). Parse throws FormatError.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result);

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) { return a.ticks_ <=> b.ticks_; }

    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

private:
    int64_t ticks_ = 0;
};

inline TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
inline TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
inline TimeSpan operator-(TimeSpan a) { return a.Negate(); }
inline constexpr TimeSpan operator+(TimeSpan a) { return a; }

}  // namespace engine
