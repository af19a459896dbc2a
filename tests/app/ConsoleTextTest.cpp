#include <gtest/gtest.h>

#include <string>

#include "app/ConsoleText.h"

using zelta::host::ConsoleText;

namespace {

TEST(ConsoleText, OutsideTextCannotDriveTheTerminal) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"escape sequence", "red\x1b[31m!\x1b[0m", "red\\x1B[31m!\\x1B[0m"},
        {"a forged second line", "ok\nerror: fake", "ok\\nerror: fake"},
        {"carriage return over the line", "safe\rEVIL", "safe\\rEVIL"},
        {"bell, backspace, delete", std::string("a\a\b\x7f", 4), "a\\x07\\x08\\x7F"},
        {"a NUL inside", std::string("a\0b", 3), "a\\x00b"},
        {"C1 control sequence introducer", "x\xc2\x9b" "2J", "x\\u009B2J"},
        {"bytes that are not UTF-8", "bad\xff\xc3", "bad\\xFF\\xC3"},
        {"an overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
        {"tab and every letter stay", "Türkçe\t日本語 — ok", "Türkçe\t日本語 — ok"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConsoleText::Escape(c.in), c.out) << c.name;
        // Drawing rich text never lets a raw control through either.
        EXPECT_EQ(ConsoleText::Render(c.in, true).find_first_of(std::string("\x07\x08\r\n\0", 5)), std::string::npos) << c.name;
    }
}

TEST(ConsoleText, RichTextIsStrippedForAFileAndColouredForATerminal) {
    const std::string tagged = "[<color=#93DCE6>Zelta</color>] <b>GO</b> a < b <br>next <size=40>big</size>";
    EXPECT_EQ(ConsoleText::Render(tagged, false), "[Zelta] GO a < b \\nnext big");
    EXPECT_EQ(ConsoleText::Render(tagged, true),
              "[\x1b[38;2;147;220;230mZelta\x1b[39m] \x1b[1mGO\x1b[22m a < b \\nnext big\x1b[0m");
    // Nested colours come back to the outer one; a text with rich text off keeps its tags.
    EXPECT_EQ(ConsoleText::Render("<color=red>a<color=#00FF00>b</color>c</color>", true),
              "\x1b[38;2;255;0;0ma\x1b[38;2;0;255;0mb\x1b[38;2;255;0;0mc\x1b[39m\x1b[0m");
    EXPECT_EQ(ConsoleText::Render("<b>x</b>", true, false), "<b>x</b>");
    EXPECT_EQ(ConsoleText::Render("plain", true), "plain") << "no style, no reset";
    // A tag can never smuggle a raw escape: it is escaped before tags are read.
    EXPECT_EQ(ConsoleText::Render("<color=\x1b[2J>x</color>", false), "x");
}

}  // namespace
