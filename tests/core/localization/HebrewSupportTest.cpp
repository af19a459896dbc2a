#include <gtest/gtest.h>

#include "core/localization/HebrewSupport.h"

namespace {

TEST(HebrewSupport, Fix) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"abc def ghi", "ihg fed cba"},
        {"word", "drow"},
        {"שלום עולם", "םלוע םולש"},
        {"a\nb", "a <br> b"},
        {"ab  cd", "dc  ba"},
        // The wrapped words are mirrored between the tags, which keep their places; the spaces
        // around a tag are not kept.
        {"one <color=#FF0000> two three </color> four", "eno<color=#FF0000>eerht owt</color>ruof"},
        {"x <size=40> y </size>", "x<size=40>y</size>"},
        {"a <sprite=3> b", "a<sprite=3>b"},
        // Text attached to a tag is not mirrored; a lone piece is reversed whatever it holds.
        {"x <size=40>big y", "x<size=40>bigy"},
        {"<sprite=3>", ">3=etirps<"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HebrewSupport::Fix(c.in), c.out) << c.in;
}

TEST(HebrewSupport, TagPatterns) {
    for (const char* tag : {"<color=red>", "x</color>", "<br>", "<size=12>", "</size>", "<sprite=0>"})
        EXPECT_TRUE(HebrewSupport::IsTagPiece(tag)) << tag;
    for (const char* plain : {"<color=>", "<size=big>", "<sprite=>", "<b>", "color", "<size=12"})
        EXPECT_FALSE(HebrewSupport::IsTagPiece(plain)) << plain;
}

}  // namespace
