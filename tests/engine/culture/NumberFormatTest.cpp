/*
 * Checks number formatting and parsing against tables of exact text, then against each other by a
 * round trip over many bit patterns. Formatting picks the shortest text that reads back to the
 * same value and uses exponent form outside a middle range. On bad input the Try calls return
 * false, while the Parse calls throw FormatError. A culture supplies the decimal separator in both
 * directions.
 */
#include "engine/culture/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"

namespace engine {
namespace {

TEST(NumberFormat, FloatsInTheShortestForm) {
    struct Case { float value; const char* text; };
    // Plain digits run from 0.0001 to just below 1E+15; outside that the exponent carries a sign
    // and at least two digits. A third needs eight digits to differ from the neighbouring floats.
    // Negative zero keeps its sign.
    const Case cases[] = {
        {0.1f, "0.1"},        {1.0f, "1"},          {-2.5f, "-2.5"},         {0.0f, "0"},
        {-0.0f, "-0"},        {1.0f / 3.0f, "0.33333334"}, {123.456f, "123.456"}, {16777216.0f, "16777216"},
        {1e14f, "100000000000000"}, {1e15f, "1E+15"}, {1e20f, "1E+20"},       {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},     {1.5e-7f, "1.5E-07"}, {-1.25e-10f, "-1.25E-10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::FormatFloat(c.value), c.text);
    }
}

TEST(NumberFormat, DoublesInTheShortestForm) {
    struct Case { double value; const char* text; };
    // Exponent form starts at the same magnitudes as for float, but a double may need 17 digits,
    // as in 1.2345678901234568E+17. 5E-324 is the smallest denormal, where one digit is enough.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e14, "100000000000000"},
        {123456789012345.6, "123456789012345.6"},
        {1e15, "1E+15"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1e-5, "1E-05"},
        {0.00012, "0.00012"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-42.0, "-42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::FormatDouble(c.value), c.text);
    }
    // The lowest value is written as the negated maximum minus 1, because 9223372036854775808 does
    // not fit a signed 64-bit literal.
    EXPECT_EQ(NumberFormat::FormatInt(-9'223'372'036'854'775'807LL - 1), "-9223372036854775808");
}

// Visits about 200 floats in both signs and nearly 7000 positive doubles. Both strides are odd, so
// the low mantissa bits vary as well. Each loop starts at the smallest denormal and stops before
// the bit pattern of infinity.
TEST(NumberFormat, TextReadsBackToTheSameBits) {
    // A spread of bit patterns across the whole finite range, normals and denormals alike.
    for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00A3C5E1u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        for (float v : {value, -value}) {
            std::string text = NumberFormat::FormatFloat(v);
            float back = 0;
            ASSERT_TRUE(NumberFormat::TryParseFloat(text, back)) << text;
            ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
        }
    }
    for (uint64_t bits = 1; bits < 0x7FF0000000000000ull; bits += 0x0004C4B4C4B4C4B5ull) {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        std::string text = NumberFormat::FormatDouble(value);
        double back = 0;
        ASSERT_TRUE(NumberFormat::TryParseDouble(text, back)) << text;
        ASSERT_EQ(back, value) << text;
    }
}

TEST(NumberFormat, CultureDecimalSeparator) {
    CultureInfo comma = CultureInfo::EnUS();
    comma.NumberDecimalSeparator = ",";
    EXPECT_EQ(NumberFormat::FormatFloat(2.5f, comma), "2,5");
    EXPECT_EQ(NumberFormat::FormatDouble(1.5e-7, comma), "1,5E-07");
    float f = 0;
    EXPECT_TRUE(NumberFormat::TryParseFloat("2,5", comma, f));
    EXPECT_EQ(f, 2.5f);
    // The culture's separator replaces the dot and is not accepted beside it.
    EXPECT_FALSE(NumberFormat::TryParseFloat("2.5", comma, f));
}

TEST(NumberFormat, ParsesIntegers) {
    struct Case { const char* text; int64_t value; };
    const Case accepted32[] = {{"42", 42}, {"  -17 ", -17}, {"+5", 5}, {"007", 7}, {"-0", 0},
                               {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"\t9\n", 9}};
    for (const Case& c : accepted32) {
        SCOPED_TRACE(c.text);
        int32_t v = 0;
        ASSERT_TRUE(NumberFormat::TryParseInt32(c.text, v));
        EXPECT_EQ(v, c.value);
    }
    // The first two are one past either 32-bit limit, so overflow is a failure and does not wrap.
    // The 99 below is a marker showing that a failed Try leaves the output untouched.
    const char* rejected[] = {"2147483648", "-2147483649", "", " ", "1.0", "1e3", "0x10", "1 2", "--1", "+", "1,000", "٣"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        int32_t v = 99;
        EXPECT_FALSE(NumberFormat::TryParseInt32(text, v));
        EXPECT_EQ(v, 99);
        EXPECT_THROW(NumberFormat::ParseInt32(text), FormatError);
    }
    EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(NumberFormat::ParseInt64("-9223372036854775808"), INT64_MIN);
    int64_t big;
    EXPECT_FALSE(NumberFormat::TryParseInt64("9223372036854775808", big));
    // Twenty nines exceed even the unsigned 64-bit range, so overflow has to be caught without
    // relying on a flipped sign.
    EXPECT_FALSE(NumberFormat::TryParseInt64("99999999999999999999", big));
}

TEST(NumberFormat, ParsesFloatingPoint) {
    struct Case { const char* text; double value; };
    // Unlike integers, magnitudes out of range are accepted: 1e400 becomes infinity and 1e-400
    // zero. A zero mantissa stays zero however large its exponent.
    const Case accepted[] = {{"1.5", 1.5},   {" -2.25 ", -2.25}, {"1e3", 1000}, {"1E-3", 0.001}, {".5", 0.5},
                             {"5.", 5},      {"+3", 3},          {"-0", -0.0},  {"2.5e+2", 250},
                             {"1e400", std::numeric_limits<double>::infinity()},
                             {"-1e400", -std::numeric_limits<double>::infinity()},
                             {"1e-400", 0.0}, {"0.000e999999999999", 0.0},
                             {"Infinity", std::numeric_limits<double>::infinity()},
                             {"-infinity", -std::numeric_limits<double>::infinity()}};
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        double d = 42;
        ASSERT_TRUE(NumberFormat::TryParseDouble(c.text, d));
        EXPECT_EQ(d, c.value);
        // Negative and positive zero compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(d), std::signbit(c.value));
    }
    // Kept out of the table because NaN does not compare equal to itself.
    double nan = 0;
    ASSERT_TRUE(NumberFormat::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));

    float f = 0;
    // Float limits apply here: 1e39 is above the largest float, about 3.4e38, and -1e-50 is below
    // the smallest denormal, so it ends as negative zero.
    ASSERT_TRUE(NumberFormat::TryParseFloat("1e39", f));
    EXPECT_TRUE(std::isinf(f));
    ASSERT_TRUE(NumberFormat::TryParseFloat("-1e-50", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(std::signbit(f));
    EXPECT_EQ(NumberFormat::ParseFloat("0.1"), 0.1f);

    // The short form "inf" is refused although "infinity" is accepted, and an exponent needs
    // digits both before its letter and after it.
    const char* rejected[] = {"1,5", "", " ", "abc", "1.2.3", "e5", "1e", "- 1", "0x1p3", "1_000", "inf", ".", "1e+", "++1", "1 5"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        double d = 42;
        EXPECT_FALSE(NumberFormat::TryParseDouble(text, d));
        EXPECT_EQ(d, 42);
        EXPECT_THROW(NumberFormat::ParseDouble(text), FormatError);
        EXPECT_THROW(NumberFormat::ParseFloat(text), FormatError);
    }
}

}  // namespace
}  // namespace engine
