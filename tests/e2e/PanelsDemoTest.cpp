/*
 * Runs the host on console commands and checks what it prints, once a whole scripted session
 * against a stored transcript and once malformed pointer commands against their usage lines.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

// The expected transcript was worked out from the layout, hit-testing and tap rules, not recorded.
TEST(PanelsDemo, ScriptedConsoleSessionShowsTapsReachingOrBeingCovered) {
    auto script = (SourceDir() / "examples/panels.txt").string();
    std::string expected = ReadFile(SourceDir() / "examples/panels.expected.txt");
    auto run = RunHost({"--fixed-step", "--seed", "1", "--data-dir", UnusedPath("zelta-e2e-panels").string(), "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole output is compared, so a change to one printed line needs the transcript worked
    // out again.
    EXPECT_EQ(run.out, expected);
}

TEST(PanelsDemo, PointerCommandsRefuseBadArguments) {
    // One fault per command: no target, one coordinate of two, a letter for the seconds, a
    // negative time.
    auto run = RunHost({"--fixed-step", "--data-dir", UnusedPath("zelta-e2e-panels-usage").string()},
                       "tap\npress 1\ndrag 1 2 3 4 x\nhold -1\nquit\n");
    // A refused command does not end the session; the host reads on to quit.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("usage: tap PATH|TEXT\n"), std::string::npos);
    EXPECT_NE(run.out.find("usage: press X Y\n"), std::string::npos);
    EXPECT_NE(run.out.find("usage: drag X1 Y1 X2 Y2 SECONDS\n"), std::string::npos);
    EXPECT_NE(run.out.find("usage: hold SECONDS\n"), std::string::npos);
}

}  // namespace
