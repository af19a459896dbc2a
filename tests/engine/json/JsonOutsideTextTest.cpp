// Texts from outside: one nested deeper than the limit is refused before any code could recurse
// through it, a deep value that was parsed anyway is never written back, and no text makes the
// parser throw anything but a FormatError.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/json/Json.h"

using namespace engine;

namespace {

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

struct Holder {
    JsonRaw raw;
    template <class F>
    static void JsonFields(F& f) {
        f("raw", &Holder::raw);
    }
};

TEST(JsonOutsideText, TextsDeeperThanTheLimitAreRefusedAndBracketsInStringsDoNotCount) {
    EXPECT_EQ(Json::DepthOfText("1"), 0);
    EXPECT_EQ(Json::DepthOfText(R"({"a":"[[[[{{","b":[{}]})"), 3);
    EXPECT_EQ(Json::DepthOfText(R"(["\"[[[", [2]])"), 2);
    EXPECT_EQ(Json::DepthOfText(Nested(64)), 64);

    EXPECT_EQ(Json::Parse(Nested(Json::kMaxDepth)).size(), 1u);
    for (int depth : {Json::kMaxDepth + 1, 90000}) {
        SCOPED_TRACE(depth);
        try {
            Json::Parse(Nested(depth));
            FAIL() << "expected FormatError";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("nested " + std::to_string(depth) + " levels deep"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(Json::Parse(Nested(3), 2), FormatError);
}

TEST(JsonOutsideText, ADeepValueParsedWithoutALimitIsWalkedButNeverWrittenBack) {
    const Json::Value deep = Json::Parse(R"({"deep":)" + Nested(90000) + R"(,"flat":[1,2]})",
                                         std::numeric_limits<int>::max());
    EXPECT_EQ(Json::DepthOf(deep), 90001);
    EXPECT_EQ(Json::DepthOf(deep["flat"]), 1);
    EXPECT_EQ(Json::RawText(deep["flat"]), "[1,2]");
    EXPECT_THROW(Json::RawText(deep["deep"]), FormatError);
    EXPECT_THROW(Json::Write(deep), FormatError);

    Holder holder;
    holder.raw = {JsonTokenKind::Array, Nested(90000)};
    EXPECT_THROW(Json::ToJson(holder), FormatError);
    holder.raw = {JsonTokenKind::Array, Nested(3)};
    EXPECT_EQ(Json::ToJson(holder), R"({"raw":[[[1]]]})");
}

// Found by fuzz_content_json: the library reports a number too large for a double as another kind
// of error, which used to escape and end the game.
TEST(JsonOutsideText, ANumberTooLargeForADoubleIsAFormatError) {
    for (const char* text : {R"({"RemoteValueMaxBytes": 6e536})", "[1e400]", "-1e309"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::Parse(text), FormatError);
        // The animator's own reader of content had the same hole.
        EXPECT_THROW(AnimatorController::Parse(text), FormatError);
    }
}

}  // namespace
