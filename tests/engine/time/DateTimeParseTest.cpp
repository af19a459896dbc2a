/*
 * Checks the ways DateTime reads text: the lenient Parse, ParseExact with a given format, and the
 * ISO 8601 reader, which gives UTC. The Try forms return false and the others throw FormatError on
 * bad text. The fixture supplies us and a frozen device clock, which fills in missing dates and
 * offsets, so several expected values depend on its date and its +03:00 offset.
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

// Names the suite over the shared fixture. The tests rely on its current date being 10 May 2026
// and its offset being +03:00.
class DateTimeParse : public zelta::testsupport::FrozenUsDevice {};

TEST_F(DateTimeParse, GeneralForms) {
    struct Case { const char* text; DateTime expected; };
    // Month comes before day, two-digit years are spread over two centuries (26 is 2026, 99 is
    // 1999), and a time without a date falls on the device's current day. 12:30 am is half past
    // midnight, so its hour becomes 0.
    const Case cases[] = {
        {"12/26/2026 3:54:47 AM", DateTime(2026, 12, 26, 3, 54, 47)},
        {"12/26/2026 3:54 PM", DateTime(2026, 12, 26, 15, 54, 0)},
        {"12/26/2026 15:54:47", DateTime(2026, 12, 26, 15, 54, 47)},
        {"1/2/2026", DateTime(2026, 1, 2)},
        {"01/02/2026 12:00:00 AM", DateTime(2026, 1, 2, 0, 0, 0)},
        {"01/02/2026 12:00:00 PM", DateTime(2026, 1, 2, 12, 0, 0)},
        {"01/02/2026 12:30 am", DateTime(2026, 1, 2, 0, 30, 0)},
        {"12/26/26 3:54pm", DateTime(2026, 12, 26, 15, 54, 0)},
        {"12/26/99 3 PM", DateTime(1999, 12, 26, 15, 0, 0)},
        {"  12/26/2026   3:54:47.5 AM  ", DateTime(2026, 12, 26, 3, 54, 47, 500)},
        {"3:54 PM", DateTime(2026, 5, 10, 15, 54, 0)},
        {"2026-12-26T03:54:47", DateTime(2026, 12, 26, 3, 54, 47)},
        {"2026-12-26", DateTime(2026, 12, 26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime result;
        ASSERT_TRUE(DateTime::TryParse(c.text, us, result));
        EXPECT_EQ(result, c.expected);
        // Text without an offset says nothing about its zone, so the kind stays Unspecified.
        EXPECT_EQ(result.Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(DateTime::Parse(c.text), c.expected);
    }
}

TEST_F(DateTimeParse, IsoTextsWithADesignatorKeepTheirMeaning) {
    DateTime utc = DateTime::Parse("2026-12-26T03:54:47Z", us);
    // Equality looks at the ticks and not at the kind: this Utc value equals one built without a
    // kind. That is why the kind is checked separately.
    EXPECT_EQ(utc, DateTime(2026, 12, 26, 3, 54, 47));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // 01:00 at +01:00 is midnight UTC, 03:00 on the +03:00 device.
    DateTime local = DateTime::Parse("2026-12-26T01:00:00+01:00", us);
    EXPECT_EQ(local, DateTime(2026, 12, 26, 3, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeParse, RejectsBadText) {
    // A bare hour such as "3" is refused, although "3 PM" is accepted above. "13:00 PM" fails
    // because a 12-hour clock ends at 12, and "2/30/2026" because February has no such day.
    const char* cases[] = {"",
                           "hello",
                           "13/01/2026",
                           "2/30/2026",
                           "12/26/2026 13:00 PM",
                           "12/26/2026 3:60",
                           "12/26/2026 3:54:47 XM",
                           "12/26/2026 3",
                           "12/26/2026 24:00",
                           "12/26",
                           "12/26/2026 3:54:47 AM extra",
                           "123/1/2026"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // 42 ticks is a marker: a failed TryParse must leave the caller's value untouched.
        DateTime result(int64_t{42});
        EXPECT_FALSE(DateTime::TryParse(text, us, result));
        EXPECT_EQ(result.Ticks(), 42);
        EXPECT_THROW(DateTime::Parse(text, us), FormatError);
    }
}

TEST_F(DateTimeParse, ReadsBackWhatToStringWrites) {
    const DateTime values[] = {DateTime(2026, 12, 26, 3, 54, 47), DateTime(2026, 1, 2, 0, 0, 0),
                               DateTime(2026, 1, 2, 12, 0, 0), DateTime(1999, 7, 4, 23, 59, 59),
                               DateTime(2000, 2, 29, 12, 30, 1)};
    CultureInfo custom = CultureInfo::EnUS();
    custom.DateSeparator = ".";
    custom.AMDesignator = "ÖÖ";
    custom.PMDesignator = "ÖS";
    // The cast gives the list one element type, since custom is not const and its address would
    // otherwise have a different pointer type.
    for (const CultureInfo* culture : {&us, &CultureInfo::InvariantCulture(), static_cast<const CultureInfo*>(&custom)}) {
        for (DateTime d : values) {
            SCOPED_TRACE(d.ToString("G", *culture));
            EXPECT_EQ(DateTime::Parse(d.ToString("G", *culture), *culture), d);
            // "g" writes no seconds, so the value read back is the original with its seconds
            // removed: 23:59:59 returns as 23:59:00.
            EXPECT_EQ(DateTime::Parse(d.ToString("g", *culture), *culture), d.AddSeconds(-d.Second()));
        }
    }
    // The last check names no culture, so the designator "ÖS" has to come from the current one.
    CultureInfo::SetCurrentCulture(custom);
    EXPECT_EQ(DateTime::Parse("12.26.2026 3:54:47 ÖS"), DateTime(2026, 12, 26, 15, 54, 47));
}

TEST_F(DateTimeParse, ExactFormats) {
    struct Case { const char* text; const char* format; DateTime expected; };
    // What the format leaves out is filled in: "HH:mm" takes the device's date, while "yyyy" alone
    // gives 1 January. Under FFF the fraction may be empty, even after its point. Day and month
    // names match in lower case too.
    const Case cases[] = {
        {"12/26/2026 3:54 PM", "MM/dd/yyyy h:mm tt", DateTime(2026, 12, 26, 15, 54, 0)},
        {"02/03/2026 12:05 AM", "MM/dd/yyyy h:mm tt", DateTime(2026, 2, 3, 0, 5, 0)},
        {"02/03/2026 12:05 PM", "MM/dd/yyyy h:mm tt", DateTime(2026, 2, 3, 12, 5, 0)},
        {"2026-12-26", "yyyy-MM-dd", DateTime(2026, 12, 26)},
        {"26 Dec 26", "dd MMM yy", DateTime(2026, 12, 26)},
        {"Saturday, December 26, 2026", "D", DateTime(2026, 12, 26)},
        {"sat 26 december 2026", "ddd d MMMM yyyy", DateTime(2026, 12, 26)},
        {"14:30", "HH:mm", DateTime(2026, 5, 10, 14, 30, 0)},
        {"2026", "yyyy", DateTime(2026, 1, 1)},
        {"20261226 035447.12", "yyyyMMdd HHmmss.FFF", DateTime(2026, 12, 26, 3, 54, 47, 120)},
        {"20261226 035447.", "yyyyMMdd HHmmss.FFF", DateTime(2026, 12, 26, 3, 54, 47)},
        {"at 3PM", "'at' htt", DateTime(2026, 5, 10, 15, 0, 0)},
        {"at 3P", "'at' ht", DateTime(2026, 5, 10, 15, 0, 0)},
        {"12/26/2026 03:54:47", "G", DateTime(2026, 12, 26, 3, 54, 47)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " as " << c.format);
        // The "G" text has a 24-hour time and no designator, which is the invariant pattern; the
        // US one expects AM or PM.
        const CultureInfo& culture = std::string_view(c.format) == "G" ? CultureInfo::InvariantCulture() : us;
        DateTime result;
        ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, culture, result));
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(DateTimeParse, ExactFormatsRejectMismatches) {
    struct Case { const char* text; const char* format; };
    const Case cases[] = {
        {"2/03/2026 3:54 PM", "MM/dd/yyyy h:mm tt"},   // MM needs two digits
        {"12/26/2026 13:54 PM", "MM/dd/yyyy h:mm tt"}, // no 13 o'clock on a 12-hour clock
        {"12/26/2026 3:54", "MM/dd/yyyy h:mm tt"},     // designator missing
        {"12/26/2026 3:54 PM ", "MM/dd/yyyy h:mm tt"}, // trailing text
        {"12-26-2026", "MM/dd/yyyy"},                  // wrong separator
        {"Friday, December 26, 2026", "D"},            // the 26th is a Saturday
        {"02/30/2026", "MM/dd/yyyy"},
        {"12/26/2026", "q"},
        {"12/26/2026", ""},
    };
    // Matching is strict here: the trailing space that ParseExact refuses would be skipped by the
    // general Parse.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " as " << c.format);
        DateTime result;
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, us, result));
        EXPECT_THROW(DateTime::ParseExact(c.text, c.format, us), FormatError);
    }
}

TEST_F(DateTimeParse, RoundTripFormatKeepsKindAndTicks) {
    // The extra ticks make a fraction of .1234567, which uses all seven digits, so a format that
    // kept only milliseconds would fail. The three values cover the three kinds.
    const DateTime values[] = {DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).AddTicks(1'234'567),
                               DateTime(2026, 12, 26, 3, 54, 47, 123, DateTimeKind::Local),
                               DateTime(2026, 12, 26, 3, 54, 47, 123)};
    for (DateTime d : values) {
        std::string text = d.ToString("o", us);
        SCOPED_TRACE(text);
        DateTime back = DateTime::ParseExact(text, "o", us);
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
        // The general Parse must accept the same text. The Local value is written with +03:00 and
        // converted back on the same device, so its ticks do not change.
        EXPECT_EQ(DateTime::Parse(text).Ticks(), d.Ticks());
    }
}

TEST_F(DateTimeParse, Iso8601Designators) {
    // Differs from the fixture's +03:00 so that the results show which offset was used: 10:00
    // without a designator becomes 08:00 UTC with this one and 07:00 with the device's.
    TimeSpan device(2, 0, 0);
    struct Case { const char* text; DateTime utc; };
    // An offset is subtracted to reach UTC, so 10:00 at -05:30 is 15:30, and 01:00 at +03:00 falls
    // on the day before. Digits past the seventh are cut, not rounded: .123456789 gives 1,234,567
    // ticks, where rounding would give 1,234,568.
    const Case cases[] = {
        {"2026-03-01T10:00:00Z", DateTime(2026, 3, 1, 10, 0, 0)},
        {"2026-03-01T10:00:00+03:00", DateTime(2026, 3, 1, 7, 0, 0)},
        {"2026-03-01T10:00:00+0300", DateTime(2026, 3, 1, 7, 0, 0)},
        {"2026-03-01T10:00:00-05:30", DateTime(2026, 3, 1, 15, 30, 0)},
        {"2026-03-01T10:00:00", DateTime(2026, 3, 1, 8, 0, 0)},
        {"2026-03-01T10:00Z", DateTime(2026, 3, 1, 10, 0, 0)},
        {"2026-03-01T10:00:00.5Z", DateTime(2026, 3, 1, 10, 0, 0, 500)},
        {"2026-03-01T10:00:00.123456789Z", DateTime(2026, 3, 1, 10, 0, 0).AddTicks(1'234'567)},
        {"  2026-03-01T10:00:00Z\n", DateTime(2026, 3, 1, 10, 0, 0)},
        {"2026-03-01T01:00:00+03:00", DateTime(2026, 2, 28, 22, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime result;
        ASSERT_TRUE(DateTime::TryParseIso8601(c.text, result, device));
        EXPECT_EQ(result, c.utc);
        EXPECT_EQ(result.Kind(), DateTimeKind::Utc);
    }
    // Without an explicit offset the device clock's is used.
    DateTime result;
    ASSERT_TRUE(DateTime::TryParseIso8601("2026-03-01T10:00:00", result));
    EXPECT_EQ(result, DateTime(2026, 3, 1, 7, 0, 0));
}

TEST_F(DateTimeParse, Iso8601Rejects) {
    // A date alone or a space in place of T is refused here, although the general Parse takes a
    // plain date. The two entries at the ends of the calendar are valid as written, but their
    // offsets push the UTC value before year 1 or past year 9999.
    const char* cases[] = {"2026-03-01",           "2026-3-01T10:00Z",          "2026-02-30T10:00Z",
                           "2026-03-01T24:00Z",    "2026-03-01T10:00:00+3",     "2026-03-01T10:00:00ZZ",
                           "2026-03-01 10:00:00Z", "2026-03-01T10:00:00.Z",     "2026-03-01T10:60Z",
                           "0001-01-01T00:00:00+01:00", "9999-12-31T23:00:00-02:00", "",
                           "2026-03-01T10:00:00+25:00"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The marker must survive a failure here as well, so the reader may write its result only
        // once the whole text has been accepted.
        DateTime result(int64_t{42});
        EXPECT_FALSE(DateTime::TryParseIso8601(text, result, TimeSpan::Zero()));
        EXPECT_EQ(result.Ticks(), 42);
    }
}

}  // namespace
}  // namespace engine
