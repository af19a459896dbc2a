/*
 * Checks a signed span of 100-nanosecond ticks: how it is built from fields or fractional units,
 * its checked arithmetic, and its text forms. The constructors are told apart by argument count:
 * one is ticks, three are hours, minutes and seconds, four put days in front and five add
 * milliseconds. Arithmetic and conversion failures are expected as ArgumentError, while bad text
 * or a bad format is a FormatError. The text tests run formatting and parsing over tables, and
 * SCOPED_TRACE names the failing row.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Errors.h"

namespace engine {
namespace {

TEST(TimeSpan, ConstructorsAndComponents) {
    TimeSpan span(1, 2, 3, 4, 5);
    // One day, 2 h, 3 min and 4 s are 93,784 s; with 5 ms that is 93,784.005 s at 10,000,000 ticks
    // a second.
    EXPECT_EQ(span.Ticks(), 937'840'050'000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);

    // Fields may overflow their unit or be negative; components carry the sign.
    TimeSpan back(0, -90, 0);
    // Components are cut towards zero, so -90 minutes reads as -1 h and -30 min, not as -2 h and
    // +30 min.
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_DOUBLE_EQ(back.TotalHours(), -1.5);
    // INT32_MAX days alone are about 1.9e21 ticks, past the range of int64_t, so the sum must be
    // checked rather than wrapped.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0), ArgumentError);
}

TEST(TimeSpan, FromUnitsRoundsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 5'000);
    // Half a tick, which rounds up to one.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromDays(-0.5), TimeSpan(-12, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(2.5), TimeSpan(0, 2, 30));
    EXPECT_EQ(TimeSpan::FromHours(1.0 / 3.0).Ticks(), 12'000'000'000);
    // NaN fails ordinary less-than and greater-than range checks silently, so it needs to be
    // refused in its own right.
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e20), ArgumentError);
}

TEST(TimeSpan, ArithmeticChecksOverflow) {
    TimeSpan a(1, 0, 0), b(0, 30, 0);
    EXPECT_EQ(a + b, TimeSpan(1, 30, 0));
    EXPECT_EQ(b - a, TimeSpan(0, -30, 0));
    EXPECT_EQ(-a, TimeSpan(-1, 0, 0));
    EXPECT_EQ((b - a).Duration(), b);
    EXPECT_LT(b, a);
    EXPECT_GT(a, b);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), ArgumentError);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), ArgumentError);
    // The minimum lies one tick further from zero than the maximum, so it has no positive
    // counterpart and cannot be negated.
    EXPECT_THROW(TimeSpan::MinValue().Duration(), ArgumentError);
    EXPECT_THROW(TimeSpan::MinValue().Negate(), ArgumentError);
}

// Days appear only when they are not zero, and the fraction is either absent or a full seven
// digits. The MinValue row ends in 8 where MaxValue ends in 7, so code that negates first and then
// formats or parses the magnitude would overflow there.
TEST(TimeSpan, ConstantFormRoundTrips) {
    struct Case { TimeSpan span; const char* text; };
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {-TimeSpan(1, 2, 3, 4), "-1.02:03:04"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(0, 0, -1), "-00:00:01"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(c.span.ToString("c"), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span);
    }
}

// A lone number means days and two parts mean hours and minutes. Days may be set off by a dot or,
// with four parts, by a colon. Fraction digits count from the left, so .25 is 250 ms and not 25
// ticks.
TEST(TimeSpan, ParsesTheGeneralForms) {
    struct Case { const char* text; TimeSpan expected; };
    const Case cases[] = {
        {"5", TimeSpan(5, 0, 0, 0)},
        {"1:30", TimeSpan(1, 30, 0)},
        {"01:02:03", TimeSpan(1, 2, 3)},
        {"1.02:03", TimeSpan(1, 2, 3, 0)},
        {"1.02:03:04", TimeSpan(1, 2, 3, 4)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"00:00:01.5", TimeSpan::FromSeconds(1.5)},
        {"1:02:03:04.25", TimeSpan(1, 2, 3, 4, 250)},
        {"  -1:00  ", TimeSpan(-1, 0, 0)},
        {"\t0:0:0.0000001\n", TimeSpan(1)},
        {"-0", TimeSpan::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeSpan result;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, result));
        EXPECT_EQ(result, c.expected);
    }
}

TEST(TimeSpan, RejectsBadText) {
    // Some rows are well formed but out of range: hours stop at 23, minutes and seconds at 59,
    // days at 10675199. Others lack a part, such as 1.2, where days with a dot need hours and
    // minutes after them.
    const char* cases[] = {"",        "  ",        "abc",    "24:00",       "1:60",  "1:00:60",
                           "1:2:3:4:5", "1:",      ":1",     "1..2",        "1.2",   "1:00 x",
                           "--1",     "+1:00",     "1:00.5", "00:00:00.12345678", "10675200", "1 :00"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A recognisable value put in beforehand shows that a failed TryParse leaves its output
        // untouched.
        TimeSpan result(42);
        EXPECT_FALSE(TimeSpan::TryParse(text, result));
        EXPECT_EQ(result.Ticks(), 42);
        EXPECT_THROW(TimeSpan::Parse(text), FormatError);
    }
}

TEST(TimeSpan, FormatStrings) {
    TimeSpan span(1, 2, 3, 4, 50);
    struct Case { const char* format; const char* text; };
    // The g form trims the fraction and G keeps seven digits and two-digit hours. A percent sign
    // turns a single letter into a custom format, repeated d pads with zeros, and FFF drops the
    // trailing zeros that fff keeps.
    const Case cases[] = {
        {"g", "1:2:03:04.05"},
        {"G", "1:02:03:04.0500000"},
        {"hh\\:mm\\:ss", "02:03:04"},
        {"mm':'ss", "03:04"},
        {"%h", "2"},
        {"d\\.hh", "1.02"},
        {"dddd", "0001"},
        {"ss\\.fff", "04.050"},
        {"ss\\.FFF", "04.05"},
        {"\"total \"d", "total 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(span.ToString(c.format), c.text);
    }
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString("g"), "0:00:01.5");
    EXPECT_EQ(TimeSpan(0, 0, -5).ToString("g"), "-0:00:05");
    // Separators must be quoted or escaped, and lone letters other than the standard ones fail.
    for (const char* bad : {"hh:mm", "h", "hhh", "ffffffff", "'open", "\\"}) {
        // The rows also cover too many repeats of a letter, an unclosed quote and a backslash with
        // nothing after it.
        SCOPED_TRACE(bad);
        EXPECT_THROW(span.ToString(bad), FormatError);
    }
}

}  // namespace
}  // namespace engine
