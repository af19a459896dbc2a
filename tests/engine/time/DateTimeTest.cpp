/*
 * Pins the calendar arithmetic of a value that counts 100-nanosecond ticks from 1 January of year
 * 1 and carries a kind beside them. The early tests fix the mapping between fields and ticks in
 * both directions; later ones build on it, because they state expected results as freshly
 * constructed dates. Equality ignores the kind, so a test that cares about the kind checks it on a
 * line of its own. The tests share no state. Results outside the supported range are expected to
 * throw ArgumentError, except in the offset conversion, which clamps.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"

namespace engine {
namespace {

TEST(DateTime, TicksOfKnownDates) {
    // 738,885 days before 2024 (2023 * 365 + 505 - 20 + 5), plus 31 + 28 into the year.
    EXPECT_EQ(DateTime(2024, 2, 29).Ticks(), 638'447'616'000'000'000);
    // 719,162 days lie before 1970, and at 864,000,000,000 ticks a day they give this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // The last tick of year 9999: 3,652,059 whole days of ticks, less one because counting starts
    // at zero.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    // A millisecond is 10,000 ticks, so the last one that fields can name starts 9,999 ticks
    // before the maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
}

TEST(DateTime, FieldsFromTicks) {
    DateTime d(2026, 12, 26, 3, 54, 47, 123, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 26);
    EXPECT_EQ(d.Hour(), 3);
    EXPECT_EQ(d.Minute(), 54);
    EXPECT_EQ(d.Second(), 47);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    // 26 December is five days before the end of a 365-day year, hence 360.
    EXPECT_EQ(d.DayOfYear(), 360);
    // This comparison skips the kind, so the next line is needed to show that cutting off the time
    // keeps Utc.
    EXPECT_EQ(d.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 3, 54, 47, 123));

    // Year boundaries where the cycle arithmetic can slip by a day.
    struct Case { int32_t y, m, d, dayOfYear; };
    // 1600 and 2000 are leap years and 1900 is not. Day 366 is the one that slips into the next
    // January if the leftover days are split into too many whole years.
    const Case cases[] = {{2024, 12, 31, 366}, {2023, 12, 31, 365}, {2000, 12, 31, 366}, {1900, 12, 31, 365},
                          {2000, 2, 29, 60},   {1600, 12, 31, 366}, {9999, 12, 31, 365}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        DateTime date(c.y, c.m, c.d);
        SCOPED_TRACE(date.Ticks());
        EXPECT_EQ(date.Year(), c.y);
        EXPECT_EQ(date.Month(), c.m);
        EXPECT_EQ(date.Day(), c.d);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
        // The last tick of a day must still belong to it. For 9999-12-31 the sum is exactly
        // MaxTicks, so that row also touches the top of the range without throwing.
        EXPECT_EQ(DateTime(date.Ticks() + TimeSpan::TicksPerDay - 1).Day(), c.d);
    }
}

TEST(DateTime, DayOfWeek) {
    // Day zero is a Monday, which anchors the others: 2024-02-29 is 738,944 days later, the
    // remainder by 7 is 3, and three days after Monday is Thursday.
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2026, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2026, 12, 26, 23, 59, 59).DayOfWeek(), DayOfWeek::Saturday);
}

TEST(DateTime, InvalidFieldsThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentError);
    EXPECT_THROW(DateTime(2024, 4, 31), ArgumentError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentError);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentError);
    // Hour 24 is not accepted as a name for the end of the day.
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentError);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), ArgumentError);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentError);
    // The int64_t type picks the tick constructor. This value and the next lie one step outside
    // the valid range, 0 to MaxTicks.
    EXPECT_THROW(DateTime(int64_t{-1}), ArgumentError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentError);
}

TEST(DateTime, CalendarHelpers) {
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 0), ArgumentError);
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentError);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime(2024, 1, 1), DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

// The day is kept where the target month has it and otherwise becomes that month's last day.
// Counting months from zero, May 2024 plus 25 is 4 + 25 = 29, two years and month 5, so 30 June
// 2026. January minus 13 is -13, which has to go down to December 2022; division that rounds
// towards zero would land in the wrong year.
TEST(DateTime, AddMonthsClampsTheDay) {
    struct Case { DateTime from; int32_t months; DateTime expected; };
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 5, 31, 10, 20, 30), 25, DateTime(2026, 6, 30, 10, 20, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentError);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), ArgumentError);
}

// Fractional amounts become whole milliseconds, halves away from zero: 0.4 ms gives 0, 0.5 ms
// gives 1 and -1.5 ms gives -2. AddTicks takes no part in this rounding and stays exact.
TEST(DateTime, AddRoundsToTheMillisecond) {
    DateTime start(2026, 1, 1);
    EXPECT_EQ(start.AddDays(1.5), DateTime(2026, 1, 2, 12, 0, 0));
    EXPECT_EQ(start.AddHours(-1), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2026, 1, 1, 1, 30, 0));
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddSeconds(-0.0015), start.AddTicks(-2 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddMilliseconds(1.0 / 3.0), start);
    EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentError);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), ArgumentError);
    // About 8.6e21 ticks, more than an int64_t holds, so the range has to be checked before the
    // double is converted.
    EXPECT_THROW(start.AddDays(1e10), ArgumentError);
}

TEST(DateTime, DifferencesAndComparisons) {
    DateTime a(2026, 3, 1, 12, 0, 0), b(2026, 2, 28, 6, 30, 0);
    EXPECT_EQ(a - b, TimeSpan(1, 5, 30, 0));
    // Every component is negative here, because the fields of a span are simply summed: -24 h - 5
    // h - 30 min.
    EXPECT_EQ(b - a, TimeSpan(-1, -5, -30, 0));
    EXPECT_EQ(b + (a - b), a);
    EXPECT_EQ(a - TimeSpan(1, 0, 0, 0), DateTime(2026, 2, 28, 12, 0, 0));
    EXPECT_LT(b, a);
    EXPECT_EQ(DateTime::Compare(a, b), 1);
    // Kinds do not take part in comparisons.
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Utc), DateTime(2026, 1, 1, DateTimeKind::Local));
    DateTime c = b;
    c += TimeSpan(0, 30, 0);
    EXPECT_EQ(c, DateTime(2026, 2, 28, 7, 0, 0));
}

TEST(DateTime, LocalAndUniversalWithAnOffset) {
    TimeSpan plus3(3, 0, 0);
    DateTime utc(2026, 1, 1, 22, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime(plus3);
    EXPECT_EQ(local, DateTime(2026, 1, 2, 1, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(TimeSpan(5, 0, 0)), local);  // already local
    DateTime back = local.ToUniversalTime(plus3);
    // Equal ticks alone would pass with the wrong kind, so the kind is checked separately below.
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(plus3), utc);  // already UTC
    // Unspecified reads as UTC going local, and as local going UTC.
    DateTime plain(2026, 1, 1, 12, 0, 0);
    EXPECT_EQ(plain.ToLocalTime(plus3), DateTime(2026, 1, 1, 15, 0, 0));
    EXPECT_EQ(plain.ToUniversalTime(plus3), DateTime(2026, 1, 1, 9, 0, 0));
    // Clamped at the ends of the range.
    EXPECT_EQ(DateTime(int64_t{0}, DateTimeKind::Local).ToUniversalTime(plus3).Ticks(), 0);
}

}  // namespace
}  // namespace engine
