// The console's numbers are read as 64-bit and checked against their range: a number too large
// for what it counts is a clear message and runs nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "engine/runtime/Runtime.h"
#include "support/SaveFile.h"

namespace {

TEST(HostNumbers, OutOfRangeOrMalformedNumbersAreReportedAndRunNoFrame) {
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.dataDir = zelta::testsupport::UnusedPath("zelta-host-numbers");
    std::ostringstream out;
    // One host takes all the cases in turn, so a single frame run by an early case would also fail
    // the ones after it.
    zelta::host::Host host(options, out);
    struct Case {
        const char* command;
        const char* said;
    };
    // 2147483647 is the largest 32-bit signed integer, so 2147483648 is the first count refused.
    // The limit for wait is that number divided by 60 and rounded down: 35791394 times 60 is
    // 2147483640, which still fits, while one second more would not. Some entries hold only the
    // start of the message, which is enough for the search below.
    const Case cases[] = {
        {"frames 99999999999999", "frames: 99999999999999 is out of range (0 to 2147483647)"},
        {"frames 2147483648", "frames: 2147483648 is out of range (0 to 2147483647)"},
        {"frames 999999999999999999999999", "frames: 999999999999999999999999 is out of range"},
        {"frames -1", "frames: -1 is out of range (0 to 2147483647)"},
        {"frames 1.5", "usage: frames N"},
        {"frames 0x10", "usage: frames N"},
        {"wait 1e300", "wait: 1e300 is out of range (0 to 35791394 seconds)"},
        {"wait inf", "wait: inf is out of range"},
        {"wait nan", "usage: wait SECONDS"},
        {"wait -1", "usage: wait SECONDS"},
        {"hold 99999999999", "hold: 99999999999 is out of range"},
        {"drag 0 0 10 10 1e20", "drag: 1e20 is out of range"},
        {"press 1e308 5", "usage: press X Y"},
        {"select Canvas/Nothing 99999999999", "select: 99999999999 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Emptied for each case, or a message from an earlier one could satisfy the search.
        out.str("");
        EXPECT_EQ(host.Execute(c.command), zelta::host::Host::Outcome::Continue);
        EXPECT_NE(out.str().find(c.said), std::string::npos) << out.str();
        EXPECT_EQ(host.runtime().TimeValues().frameCount, 0);
    }
    // A valid count still works after all the refusals, which shows that the zeros above did not
    // come from a host that cannot run frames.
    host.Execute("frames 2");
    EXPECT_EQ(host.runtime().TimeValues().frameCount, 2);
}

}  // namespace
