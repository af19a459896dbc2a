/*
 * Checks that ArabicShaper::Shape turns text stored in reading order into joined letter forms in
 * drawing order, for a renderer that only places glyphs from left to right. One table holds the
 * cases, and the name of a failing case is printed.
 */
#include <gtest/gtest.h>

#include "engine/text/ArabicShaper.h"

namespace {

// "بيت": beh, yeh, teh in their initial, medial and final forms, laid out right to left.
constexpr const char* kBaytShaped = "\uFE96\uFEF4\uFE91";

TEST(ArabicShaper, ShapesAndReordersForALeftToRightRenderer) {
    struct Case {
        const char* name;
        const char* in;
        // A std::string and not a pointer, because several expected texts are joined at run time,
        // such as "12 " followed by the shaped word.
        std::string out;
    };
    const Case cases[] = {
        {"a word joins and reverses", "بيت", kBaytShaped},
        {"a number keeps its digit order, on the left", "بيت 12", std::string("12 ") + kBaytShaped},
        {"paired tags swap ends and still wrap the same word", "<color=#FF0000>بيت</color> 5",
         std::string("5 <color=#FF0000>") + kBaytShaped + "</color>"},
        {"lines keep their order", "بيت\nبيت", std::string(kBaytShaped) + "\n" + kBaytShaped},
        {"a line break tag breaks the line", "بيت<br>بيت", std::string(kBaytShaped) + "<br>" + kBaytShaped},
        {"a line without right-to-left letters is unchanged", "Hello (1)!", "Hello (1)!"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ArabicShaper::Shape(c.in), c.out) << c.name;
}

}  // namespace
