/*
 * Fixes the exact lines ZeltaLogger writes to the World's log: a level-specific word, the coloured
 * tag and then the message text. An optional second argument either links an object, whose name
 * ends up in contextName, or gives a colour that wraps the message. The tests log first and then
 * read the entries back in call order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Zelta::Utils::ZeltaLogger;

namespace {

// Its text form comes from ToString(), which is where the logger gets Score 7.
struct Score {
    int points;
    std::string ToString() const { return "Score " + std::to_string(points); }
};

TEST(ZeltaLogger, EachLevelWritesItsPrefixedLine) {
    World world;
    auto& context = world.CreateObject("Panel");
    ZeltaLogger::Log("hello");
    ZeltaLogger::LogWarning(std::string("careful"));
    ZeltaLogger::LogError("broken");
    ZeltaLogger::LogError("broken", &context);
    ZeltaLogger::Log(std::string_view("linked"), &context);
    ZeltaLogger::LogWarning("linked", &context);
    const auto& e = world.logs().entries;
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].level, LogLevel::Info);
    EXPECT_EQ(e[0].text, "DebugLog [<color=#93DCE6>Zelta</color>] hello");
    EXPECT_EQ(e[0].contextName, "");
    EXPECT_EQ(e[1].level, LogLevel::Warning);
    EXPECT_EQ(e[1].text, "DebugWarning [<color=#93DCE6>Zelta</color>] careful");
    EXPECT_EQ(e[2].level, LogLevel::Error);
    EXPECT_EQ(e[2].text, "DebugError [<color=#93DCE6>Zelta</color>] broken");
    // A context leaves the text unchanged and shows up in contextName alone.
    EXPECT_EQ(e[3].text, e[2].text);
    EXPECT_EQ(e[3].contextName, "Panel");
    EXPECT_EQ(e[4].text, "DebugLog [<color=#93DCE6>Zelta</color>] linked");
    EXPECT_EQ(e[4].contextName, "Panel");
    EXPECT_EQ(e[5].level, LogLevel::Warning);
    EXPECT_EQ(e[5].contextName, "Panel");
}

TEST(ZeltaLogger, ColourFormWrapsTheTextInTheColoursHex) {
    World world;
    ZeltaLogger::Log("go", Color(1.0f, 0.5f, 0.0f, 1.0f));
    ZeltaLogger::Log(nullptr, Color::cyan);
    const auto& e = world.logs().entries;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].level, LogLevel::Info);
    // Each channel becomes two hex digits: 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in
    // hex.
    EXPECT_EQ(e[0].text, "DebugLog [<color=#93DCE6>Zelta</color>] <color=#FF8000FF>go</color>");
    EXPECT_EQ(e[1].text, "DebugLog [<color=#93DCE6>Zelta</color>] <color=#00FFFFFF></color>");
}

TEST(ZeltaLogger, MessagesOfAnyTextFormAndNullMessages) {
    World world;
    const char* none = nullptr;
    ZeltaLogger::Log(nullptr);
    // A null const char* gives the same result as the nullptr literal: the prefix with nothing
    // after it.
    ZeltaLogger::Log(none);
    ZeltaLogger::Log(42);
    ZeltaLogger::Log(1.5f);
    ZeltaLogger::Log(true);
    ZeltaLogger::Log(Score{7});
    const std::string p = "DebugLog [<color=#93DCE6>Zelta</color>] ";
    std::vector<std::string> expected = {p, p, p + "42", p + "1.5", p + "True", p + "Score 7"};
    EXPECT_EQ(world.logs().Texts(LogLevel::Info), expected);
}

}  // namespace
