/*
 * Checks colour arithmetic, conversion between float channels and bytes, and HTML colour text in
 * both directions. Text output and byte colours share the same rounding and clamping, so the
 * expected values agree between the tests.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"

namespace engine {
namespace {

TEST(Color, ConstructionAndNamedColours) {
    // Three arguments give an opaque colour, while the default constructor leaves alpha at 0.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color::clear, Color(0, 0, 0, 0));
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_EQ(Color::magenta, Color(1, 0, 1));
    // The named constant is not pure yellow: it differs from the HTML name "yellow", which parses
    // to 255, 255, 0.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::yellow), "FFEB04FF");
}

TEST(Color, ArithmeticAndLerp) {
    // Scaling by a number includes alpha: 1 becomes 0.5.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 0, 1), Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Lerp clamps 3.0 to 1 and ends on white; the unclamped form below goes past its end colour.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color(0.5f, 0, 0, 0.5f), 2.0f), Color(1, 0, 0, 1));
    EXPECT_THROW(Color()[4], IndexOutOfRange);
}

TEST(Color, BytesRoundAndClamp) {
    // 0.5 * 255 = 127.5 goes to the even neighbour, 128.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(Color(2, -1, 0.2f, 0.999f)), Color32(255, 0, 51, 255));
    Color back = Color32(51, 102, 153, 204).ToColor();
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(Color32(back), Color32(51, 102, 153, 204));
}

TEST(Color, HtmlStrings) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), "336699CC");
    // Channels outside 0 to 1 clamp first, and 0.0039 * 255 = 0.99 rounds to 01.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(-1, 2, 0.0039f, 0)), "00FF0100");
}

TEST(Color, ParseHtmlStrings) {
    struct Case { const char* text; Color32 expected; };
    // Short forms double each digit, so the 8 in #F80 becomes 88, which is 136. Names ignore case,
    // and alpha is 255 unless given.
    const Case accepted[] = {
        {"#FF8000", {255, 128, 0, 255}},   {"#ff800080", {255, 128, 0, 128}}, {"#F80", {255, 136, 0, 255}},
        {"#f808", {255, 136, 0, 136}},     {"red", {255, 0, 0, 255}},         {"RED", {255, 0, 0, 255}},
        {"Grey", {128, 128, 128, 255}},    {"orange", {255, 165, 0, 255}},    {"yellow", {255, 255, 0, 255}},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color));
        EXPECT_EQ(Color32(color), c.expected);
    }
    const char* rejected[] = {"", "#", "#12", "#12345", "#1234567", "#GG0000", "FF0000", "notacolour", "#FF8000 "};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        // Starts from a known colour to show that a rejected text leaves the output argument
        // untouched.
        Color color = Color::blue;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
        EXPECT_EQ(color, Color::blue);
    }
}

}  // namespace
}  // namespace engine
