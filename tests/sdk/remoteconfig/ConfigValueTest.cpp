/*
 * Runs a table of texts through the typed readings of a remote configuration value. Each text is
 * read as a long, a double and a boolean, once through the Try form and once through the throwing
 * form, and the two must agree.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/runtime/Errors.h"
#include "sdk/remoteconfig/ConfigValue.h"

using sdk::remoteconfig::ConfigValue;
using sdk::remoteconfig::ValueSource;

namespace {

// An empty optional means that the text has no such reading: the Try form returns nothing and the
// plain form throws FormatError.
struct Reading {
    const char* text;
    std::optional<int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
};

// Remote values are outside input: a reading of another form must fail cleanly, never crash.
TEST(ConfigValue, TypedReadingsOfEveryFormOrAClearFailure) {
    // Edge cases: "30" is a number but no boolean, because 1 and 0 are the numbers accepted there.
    // Empty text reads as false but not as a number. 9223372036854775808 is 2^63, one more than a
    // signed 64-bit integer holds, so it fails as a long yet is exact as a double.
    const Reading cases[] = {
        {"30", 30, 30.0, std::nullopt},
        {" -2 ", -2, -2.0, std::nullopt},
        {"30.5", std::nullopt, 30.5, std::nullopt},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"off", std::nullopt, std::nullopt, false},
        {"", std::nullopt, std::nullopt, false},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"[1,2]", std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.StringValue(), c.text);
        EXPECT_EQ(value.TryLongValue(), c.asLong);
        EXPECT_EQ(value.TryDoubleValue(), c.asDouble);
        EXPECT_EQ(value.TryBooleanValue(), c.asBool);
        if (c.asLong) EXPECT_EQ(value.LongValue(), *c.asLong);
        else EXPECT_THROW(value.LongValue(), engine::FormatError);
        if (c.asDouble) EXPECT_EQ(value.DoubleValue(), *c.asDouble);
        else EXPECT_THROW(value.DoubleValue(), engine::FormatError);
        if (c.asBool) EXPECT_EQ(value.BooleanValue(), *c.asBool);
        else EXPECT_THROW(value.BooleanValue(), engine::FormatError);
    }
}

}  // namespace
