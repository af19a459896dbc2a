/*
 * Checks DateTime::ToString with standard one-letter formats, custom patterns and different
 * cultures. The fixture supplies us and an adjustable clock, whose offset shows up in the text of
 * Local values. Overloads without a culture read the current one, so some tests pass us explicitly
 * and others replace the current culture first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "support/FrozenUsDevice.h"

namespace engine {
namespace {

// Gives the shared fixture a suite name of its own. The expected texts below rely on its +03:00
// offset and on US rules as the current culture.
class DateTimeFormat : public zelta::testsupport::FrozenUsDevice {};

TEST_F(DateTimeFormat, GeneralFormAroundNoonAndMidnight) {
    struct Case { int32_t h, m, s; const char* text; };
    // On a 12-hour clock, hour 0 is written 12 AM and hour 12 is written 12 PM; from 13 on, 12 is
    // subtracted, so 13:07:09 reads 1:07:09 PM.
    const Case cases[] = {
        {3, 54, 47, "12/26/2026 3:54:47 AM"}, {0, 5, 0, "12/26/2026 12:05:00 AM"},
        {12, 0, 0, "12/26/2026 12:00:00 PM"}, {13, 7, 9, "12/26/2026 1:07:09 PM"},
        {11, 59, 59, "12/26/2026 11:59:59 AM"}, {23, 0, 1, "12/26/2026 11:00:01 PM"},
    };
    for (const Case& c : cases) {
        DateTime d(2026, 12, 26, c.h, c.m, c.s);
        EXPECT_EQ(d.ToString(), c.text);
        EXPECT_EQ(d.ToString("G", us), c.text);
    }
    EXPECT_EQ(DateTime(2026, 1, 2, 9, 0, 0).ToString(), "1/2/2026 9:00:00 AM");
    // The fraction of the last second is cut off; rounding it up would leave the range of
    // DateTime.
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 11:59:59 PM");
}

TEST_F(DateTimeFormat, StandardFormats) {
    DateTime d(2026, 12, 26, 3, 54, 47, 123);
    struct Case { const char* format; const char* text; };
    // "u" and "r" add Z and GMT but do not convert: 03:54:47 stays as it is although the device is
    // at +03:00. An empty format gives the same text as "G".
    const Case cases[] = {
        {"d", "12/26/2026"},
        {"D", "Saturday, December 26, 2026"},
        {"f", "Saturday, December 26, 2026 3:54 AM"},
        {"F", "Saturday, December 26, 2026 3:54:47 AM"},
        {"g", "12/26/2026 3:54 AM"},
        {"G", "12/26/2026 3:54:47 AM"},
        {"M", "December 26"},
        {"t", "3:54 AM"},
        {"T", "3:54:47 AM"},
        {"y", "December 2026"},
        {"s", "2026-12-26T03:54:47"},
        {"u", "2026-12-26 03:54:47Z"},
        {"r", "Sat, 26 Dec 2026 03:54:47 GMT"},
        {"o", "2026-12-26T03:54:47.1230000"},
        {"", "12/26/2026 3:54:47 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(d.ToString(c.format, us), c.text);
    }
    EXPECT_EQ(d.ToString("G", CultureInfo::InvariantCulture()), "12/26/2026 03:54:47");
    EXPECT_EQ(d.ToString("d", CultureInfo::InvariantCulture()), "12/26/2026");
}

TEST_F(DateTimeFormat, RoundTripFormatShowsTheKind) {
    DateTime utc(2026, 12, 26, 3, 54, 47, 123, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString("o", us), "2026-12-26T03:54:47.1230000Z");
    // The 4567 extra ticks fill the last four of the seven fraction digits, turning .1230000 into
    // .1234567. A Local value also carries the device offset.
    EXPECT_EQ(DateTime(utc.Ticks() + 4567, DateTimeKind::Local).ToString("O", us), "2026-12-26T03:54:47.1234567+03:00");
    // Both parts are negative because they are added: -5 h and -30 min make -05:30, while -5 and
    // +30 would make -04:30.
    clock->SetOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local).ToString("o", us), "2026-01-01T00:00:00.0000000-05:30");
    // "o" ignores the culture's separators.
    CultureInfo dotted = CultureInfo::EnUS();
    dotted.TimeSeparator = ".";
    EXPECT_EQ(utc.ToString("o", dotted), "2026-12-26T03:54:47.1230000Z");
}

TEST_F(DateTimeFormat, CustomPatterns) {
    // The kind is Local so that z and K have the device offset to print.
    DateTime d(2026, 2, 5, 15, 4, 9, 120, DateTimeKind::Local);
    struct Case { const char* format; const char* text; };
    // A single letter is read as a standard format, and % makes it a custom one: "y" gives
    // "February 2026" but "%y" gives "26". F drops trailing zeros where f keeps them, so 120 ms is
    // "12" under FFF and "120" under fff.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2026-02-05 15:04:09.120"},
        {"d/M/yy", "5/2/26"},
        {"dd MMM yyyy", "05 Feb 2026"},
        {"dddd, MMMM d", "Thursday, February 5"},
        {"ddd h:mm tt", "Thu 3:04 PM"},
        {"hh:mm t", "03:04 P"},
        {"H:m:s", "15:4:9"},
        {"ss.FFF", "09.12"},
        {"ss.FFFFFFF", "09.12"},
        {"fffffff", "1200000"},
        {"%d", "5"},
        {"%M", "2"},
        {"'day' d \"of\" M", "day 5 of 2"},
        {"\\d\\a\\y d", "day 5"},
        {"z|zz|zzz", "+3|+03|+03:00"},
        {"%K", "+03:00"},
        {"yyyyy", "02026"},
        {"%y", "26"},
        {"y", "February 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(d.ToString(c.format, us), c.text);
    }
    // A zero fraction under F takes its decimal point with it.
    EXPECT_EQ(DateTime(2026, 2, 5, 15, 4, 9).ToString("HH:mm:ss.FFF", us), "15:04:09");
    // A Utc value prints its own zero offset, not the device's +03:00; a value without a kind, on
    // the next line, prints nothing for K.
    EXPECT_EQ(DateTime(2026, 2, 5, DateTimeKind::Utc).ToString("K|zzz", us), "Z|+00:00");
    EXPECT_EQ(DateTime(2026, 2, 5).ToString("[K]", us), "[]");
    // Four ways to fail: an unknown single letter, a quote left open, eight f's where a tick
    // allows seven digits, and a % with nothing after it.
    EXPECT_THROW(d.ToString("q", us), FormatError);
    EXPECT_THROW(d.ToString("'open", us), FormatError);
    EXPECT_THROW(d.ToString("ffffffff", us), FormatError);
    EXPECT_THROW(d.ToString("%", us), FormatError);
}

TEST_F(DateTimeFormat, TheDeviceCultureSuppliesSeparatorsAndDesignators) {
    CultureInfo custom = CultureInfo::EnUS();
    custom.DateSeparator = ".";
    custom.AMDesignator = "ÖÖ";
    custom.PMDesignator = "ÖS";
    // From here on, ToString without a culture uses these separators and designators.
    CultureInfo::SetCurrentCulture(custom);
    DateTime morning(2026, 12, 26, 3, 54, 47), evening(2026, 12, 26, 15, 54, 47);
    EXPECT_EQ(morning.ToString(), "12.26.2026 3:54:47 ÖÖ");
    EXPECT_EQ(evening.ToString(), "12.26.2026 3:54:47 ÖS");
    EXPECT_EQ(evening.ToString("d"), "12.26.2026");
    // The slash in a pattern stands for the culture's date separator, so it comes out as a dot.
    EXPECT_EQ(evening.ToString("MM/dd tt"), "12.26 ÖS");
    EXPECT_EQ(evening.ToString("t"), "3:54 ÖS");
    // "t" is the designator's first character, not its first byte.
    EXPECT_EQ(evening.ToString("h t"), "3 Ö");
    EXPECT_EQ(evening.ToString("h t", us), "3 P");
}

TEST_F(DateTimeFormat, CultureReferenceStaysValidAcrossChanges) {
    // The reference is taken before the change and must show the new separator after it, so
    // callers may hold on to it. The built-in cultures keep their own values.
    const CultureInfo& current = CultureInfo::CurrentCulture();
    EXPECT_EQ(current.DateSeparator, "/");
    CultureInfo custom;
    custom.DateSeparator = "-";
    CultureInfo::SetCurrentCulture(custom);
    EXPECT_EQ(current.DateSeparator, "-");
    EXPECT_EQ(CultureInfo::EnUS().DateSeparator, "/");
    EXPECT_EQ(CultureInfo::InvariantCulture().GeneralLongPattern(), "MM/dd/yyyy HH:mm:ss");
    EXPECT_EQ(CultureInfo::EnUS().GeneralLongPattern(), "M/d/yyyy h:mm:ss tt");
    EXPECT_EQ(CultureInfo::EnUS().GeneralShortPattern(), "M/d/yyyy h:mm tt");
}

}  // namespace
}  // namespace engine
