#include <gtest/gtest.h>

#include <filesystem>

#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

// The expected transcript's times were worked out from the routine rules, not recorded from a run.
TEST(TimelineDemo, ScriptPrintsTheHandWorkedTranscriptAndIsRepeatable) {
    auto script = (SourceDir() / "examples/timeline.txt").string();
    std::string expected = ReadFile(SourceDir() / "examples/timeline.expected.txt");
    auto first = RunHost({"--fixed-step", "--seed", "1", "--data-dir", UnusedPath("zelta-e2e-timeline-1").string(),
                          "--script", script});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, expected);
    auto second = RunHost({"--fixed-step", "--seed", "1", "--data-dir", UnusedPath("zelta-e2e-timeline-2").string(),
                           "--script", script});
    EXPECT_EQ(second.out, first.out);
}

}  // namespace
