/*
 * Checks CompositeFormat::Format against a table of templates, arguments and cultures, then checks
 * that malformed templates throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"
#include "engine/text/CompositeFormat.h"

namespace {

using engine::CompositeFormat;
using engine::FormatArg;

TEST(CompositeFormat, Items) {
    // A copy of the US culture with the two separators swapped, so 1234567 under N0 reads
    // 1.234.567 and 0.5 reads 0,5.
    auto comma = engine::CultureInfo::EnUS();
    comma.NumberDecimalSeparator = ",";
    comma.NumberGroupSeparator = ".";
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        // A reference, so us and comma must outlive the table.
        const engine::CultureInfo& culture;
        const char* out;
    };
    const auto& us = engine::CultureInfo::EnUS();
    const Case cases[] = {
        {"{0} of {1}", {3, 10}, us, "3 of 10"},
        {"{1}{0}{1}", {"a", "b"}, us, "bab"},
        {"{{0}} {0}", {7}, us, "{0} 7"},
        {"[{0,4}] [{0,-4}]", {5}, us, "[   5] [5   ]"},
        {"{0:D3} {0:X} {0:x4}", {255}, us, "255 FF 00ff"},
        {"{0:00}:{1:00}", {5, 42}, us, "05:42"},
        {"{0:N2} {0:F1} {0}", {1234.56}, us, "1,234.56 1234.6 1234.56"},
        {"{0:N0} {1}", {1234567, 0.5f}, comma, "1.234.567 0,5"},
        {"{0} {1}", {true, FormatArg()}, us, "True "},
        {"{0:D2}", {"text"}, us, "text"},
    };
    for (const auto& c : cases) EXPECT_EQ(CompositeFormat::Format(c.format, c.args, c.culture), c.out) << c.format;
}

TEST(CompositeFormat, MalformedTemplatesThrow) {
    // Each template gets the single argument 5. "{1}" is well formed but fails because index 1 has
    // no argument, and "{0:Q}" fails on its format, not its braces.
    for (const char* bad : {"{", "}", "a } b", "{x}", "{0", "{0,}", "{1}", "{0:Q}", "{0:D2x}"})
        EXPECT_THROW(CompositeFormat::Format(bad, {5}, engine::CultureInfo::EnUS()), engine::FormatError) << bad;
}

}  // namespace
