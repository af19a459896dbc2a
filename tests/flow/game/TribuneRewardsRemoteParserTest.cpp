/*
 * Checks how a remote JSON value becomes a list of 32-bit integers. There are three outcomes: a
 * list, no value for an absent or unsuitable kind, and an exception for integers out of range or
 * arrays with a wrong element.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/runtime/Errors.h"
#include "flow/game/TribuneRewardsRemoteParser.h"

namespace {

using Ints = std::optional<std::vector<int32_t>>;

// An empty array is a value, an empty list, and differs from none. A single integer becomes a list
// of one.
TEST(TribuneRewardsRemoteParser, ArraysAndSingleIntegersGiveValuesEveryOtherKindNone) {
    EXPECT_EQ(TribuneRewardsRemoteParser::ExtractIntArray(nullptr), std::nullopt);  // absent
    struct Case {
        const char* json;
        Ints expected;
    };
    const Case cases[] = {
        {"null", std::nullopt},
        {"[10, 20]", std::vector<int32_t>{10, 20}},
        {"[]", std::vector<int32_t>{}},
        {"500", std::vector<int32_t>{500}},
        {"-3", std::vector<int32_t>{-3}},
        {"\"500\"", std::nullopt},
        {"2.5", std::nullopt},
        {"true", std::nullopt},
        {"{\"a\": 1}", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto token = engine::Json::Parse(c.json);
        EXPECT_EQ(TribuneRewardsRemoteParser::ExtractIntArray(&token), c.expected) << c.json;
    }
}

TEST(TribuneRewardsRemoteParser, AnArrayWithAnythingButIntegersFailsLikeAParseError) {
    // The same 2.5 that gives none on its own makes an array fail, so a list is never returned in
    // part. 3000000000 exceeds the 32-bit maximum of 2147483647 and throws both in an array and
    // alone.
    for (const char* json : {"[1, \"x\"]", "[1, 2.5]", "[null]", "[3000000000]"}) {
        const auto token = engine::Json::Parse(json);
        EXPECT_THROW(TribuneRewardsRemoteParser::ExtractIntArray(&token), engine::FormatError) << json;
    }
    const auto single = engine::Json::Parse("3000000000");
    EXPECT_THROW(TribuneRewardsRemoteParser::ExtractIntArray(&single), engine::FormatError);
}

}  // namespace
