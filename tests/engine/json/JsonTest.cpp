/*
 * Checks how JSON text becomes typed records and how records become text again. A record lists its
 * keys and member pointers once in JsonFields, and that one list serves both reading and writing.
 * Reading starts from the member defaults and overwrites what the text supplies; a value of the
 * wrong type fails the whole text with a FormatError that names the path. Raw values and token
 * kinds cover fields whose type is not fixed in advance.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

using namespace engine;

namespace {

enum class Rank : int32_t { Cadet = 0, Officer = 1, Chief = 2 };

// The defaults differ from zero and empty, so a test can tell a field left alone from one that was
// cleared.
struct Badge {
    std::string label = "none";
    int32_t level = 1;
    template <class F>
    static void JsonFields(F& f) {
        f("label", &Badge::label);
        f("level", &Badge::level);
    }
};

// Has one field of each supported shape: string, both integer widths, float, bool, enum, nested
// record, lists and an optional.
struct Officer {
    std::string name = "unnamed";
    int32_t age = 30;
    int64_t score = 0;
    float speed = 1.5f;
    bool onDuty = true;
    Rank rank = Rank::Cadet;
    Badge badge;
    std::vector<int32_t> shifts;
    std::vector<Badge> medals;
    std::optional<std::string> nickname;
    template <class F>
    static void JsonFields(F& f) {
        // The order of these calls is the order of keys in written text, which the write test
        // compares exactly; moving a line changes the output.
        f("name", &Officer::name);
        f("age", &Officer::age);
        f("score", &Officer::score);
        f("speed", &Officer::speed);
        f("onDuty", &Officer::onDuty);
        f("rank", &Officer::rank);
        f("badge", &Officer::badge);
        f("shifts", &Officer::shifts);
        f("medals", &Officer::medals);
        f("nickname", &Officer::nickname);
    }
};

TEST(JsonRead, KeysFillTheRecordAndMissingOrNullKeysKeepTheDefaults) {
    // The score needs the 64-bit field, since 9000000000 is beyond int32. The null age counts as
    // missing, and the unknown key is skipped.
    auto officer = Json::FromJson<Officer>(R"({
        "name": "Kaya", "age": null, "score": 9000000000, "rank": 2, "unknown": [1, 2],
        "badge": {"level": 3}, "shifts": [1, 2, 3], "medals": [{"label": "gold"}, null], "nickname": null
    })");
    ASSERT_TRUE(officer);
    EXPECT_EQ(officer->name, "Kaya");
    EXPECT_EQ(officer->age, 30);
    EXPECT_EQ(officer->score, 9000000000);
    EXPECT_FLOAT_EQ(officer->speed, 1.5f);
    EXPECT_TRUE(officer->onDuty);
    EXPECT_EQ(officer->rank, Rank::Chief);
    // The nested record is merged too: the text gives only a level, so the label keeps its
    // default.
    EXPECT_EQ(officer->badge.label, "none");
    EXPECT_EQ(officer->badge.level, 3);
    EXPECT_EQ(officer->shifts, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(officer->medals.size(), 2u);
    EXPECT_EQ(officer->medals[0].label, "gold");
    // A null list element still takes its place, as a default record, so later indexes do not
    // shift.
    EXPECT_EQ(officer->medals[1].label, "none");
    EXPECT_FALSE(officer->nickname);
}

TEST(JsonRead, ATopLevelNullIsNoRecordAndAnIntegralFloatIsAnInt) {
    // Null at the top gives an empty result rather than a record full of defaults.
    EXPECT_FALSE(Json::FromJson<Officer>(" null "));
    // Numbers convert where nothing is lost: 41.0 has no fraction and fits an int, and 3 fits a
    // float.
    auto officer = Json::FromJson<Officer>(R"({"age": 41.0, "speed": 3})");
    ASSERT_TRUE(officer);
    EXPECT_EQ(officer->age, 41);
    EXPECT_FLOAT_EQ(officer->speed, 3.0f);
}

struct Mismatch {
    const char* json;
    const char* field;
    // GoogleTest finds this by argument lookup and prints the JSON text as the parameter instead
    // of raw bytes.
    friend void PrintTo(const Mismatch& c, std::ostream* os) { *os << c.json; }
};

class JsonMismatch : public ::testing::TestWithParam<Mismatch> {};

TEST_P(JsonMismatch, FailsTheWholeTextNamingTheField) {
    try {
        Json::FromJson<Officer>(GetParam().json);
        // Reached only when parsing did not throw; FAIL then records the failure and returns.
        FAIL() << "no error for " << GetParam().json;
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().field), std::string::npos) << e.what();
    }
}

// Covers a fraction, a quoted number and 3000000000, which exceeds the int32 maximum of
// 2147483647, all for the same field. The expected names include their quotes, so a nested error
// must report the full path with its index, as in 'medals[0].level'. The last two texts fail
// before a field is reached.
INSTANTIATE_TEST_SUITE_P(Types, JsonMismatch,
                         ::testing::Values(Mismatch{R"({"age": 3.5})", "'age'"}, Mismatch{R"({"age": "3"})", "'age'"},
                                           Mismatch{R"({"age": 3000000000})", "'age'"}, Mismatch{R"({"name": 5})", "'name'"},
                                           Mismatch{R"({"onDuty": 1})", "'onDuty'"}, Mismatch{R"({"speed": "fast"})", "'speed'"},
                                           Mismatch{R"({"shifts": {"a": 1}})", "'shifts'"},
                                           Mismatch{R"({"medals": [{"level": 1.25}]})", "'medals[0].level'"},
                                           Mismatch{R"([1, 2])", "top level"}, Mismatch{R"({"age": )", "parse error"}));

TEST(JsonTokens, KindsAndRawTextOfValues) {
    Json::Value doc = Json::Parse(R"({"n": null, "a": [1, "x"], "i": -4, "f": 2.5, "s": "hi", "o": {"k": true}})");
    // A missing key and an explicit null are told apart here, although typed reading treats them
    // alike.
    EXPECT_EQ(Json::KindOf(doc, "missing"), JsonTokenKind::Absent);
    EXPECT_EQ(Json::KindOf(doc, "n"), JsonTokenKind::Null);
    EXPECT_EQ(Json::KindOf(doc, "a"), JsonTokenKind::Array);
    EXPECT_EQ(Json::KindOf(doc, "i"), JsonTokenKind::Integer);
    // Only null, arrays and integers have a kind of their own among these values; floats and
    // strings share Other.
    EXPECT_EQ(Json::KindOf(doc, "f"), JsonTokenKind::Other);
    EXPECT_EQ(Json::KindOf(doc, "s"), JsonTokenKind::Other);
    // A string gives its bare content without quotes, while arrays and objects are written again
    // as JSON without spaces.
    EXPECT_EQ(Json::RawText(doc["s"]), "hi");
    EXPECT_EQ(Json::RawText(doc["a"]), R"([1,"x"])");
    EXPECT_EQ(Json::RawText(doc["o"]), R"({"k":true})");
    EXPECT_EQ(Json::RawText(doc["f"]), "2.5");
}

struct Remote {
    JsonRaw value;
    JsonRaw other;
    template <class F>
    static void JsonFields(F& f) {
        f("value", &Remote::value);
        f("other", &Remote::other);
    }
};

TEST(JsonTokens, ARawFieldKeepsWhateverTheKeyHolds) {
    auto remote = Json::FromJson<Remote>(R"({"value": {"limit": 3}})");
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->value.kind, JsonTokenKind::Other);
    EXPECT_EQ(remote->value.text, R"({"limit":3})");
    // The key is not in the text, so the raw field reports Absent rather than Null.
    EXPECT_EQ(remote->other.kind, JsonTokenKind::Absent);
}

TEST(JsonWrite, CompactAndPrettyFollowTheFieldOrder) {
    Badge badge;
    badge.label = "silver \"2\"";
    badge.level = 2;
    EXPECT_EQ(Json::ToJson(badge), R"({"label":"silver \"2\"","level":2})");
    EXPECT_EQ(Json::ToJson(badge, true), "{\n    \"label\": \"silver \\\"2\\\"\",\n    \"level\": 2\n}");

    Officer officer;
    // 0.1f is slightly more than 0.1 as a double; the text must be the short 0.1, not the widened
    // digits.
    officer.speed = 0.1f;
    officer.medals = {badge};
    // The enum is written as its number, an empty list as [] and an empty optional as null, so no
    // key is left out.
    EXPECT_EQ(Json::ToJson(officer),
              R"({"name":"unnamed","age":30,"score":0,"speed":0.1,"onDuty":true,"rank":0,"badge":{"label":"none","level":1},)"
              R"("shifts":[],"medals":[{"label":"silver \"2\"","level":2}],"nickname":null})");
    auto back = Json::FromJson<Officer>(Json::ToJson(officer));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->speed, 0.1f);
    EXPECT_EQ(back->medals[0].label, "silver \"2\"");
}

}  // namespace
