/*
 * Checks the console host from two sides. Refused options, the help text, quit and crash are
 * tested by running the host as a separate process and reading its exit code and streams; command
 * replies, the device clock and log lines are tested on a Host built inside the test, which writes
 * to a string stream. The tests inside the process use a fixed step, so that frame counts and
 * clock readings can be compared exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

// Clears what an earlier run left but does not create the folder; a test that needs it to exist
// beforehand has to make it.
std::filesystem::path DataDir(const char* name) {
    auto dir = zelta::testsupport::TempPath(name);
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(HostOptions, BadOptionsPrintAUsageLineAndExitWithTwo) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--no-such-option"},
                                          {"--seed", "many"},
                                          {"--now", "yesterday"},
                                          {"--script", "/nonexistent/script.txt"}}) {
        auto r = RunHost(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("usage: zelta"), std::string::npos) << r.err;
    }
}

// Whatever the arguments hold reaches the terminal escaped: no option error can recolour it, ring
// its bell or retitle its window.
TEST(HostOptions, OptionErrorsShowTheArgumentsControlCharactersEscaped) {
    const std::filesystem::path dir = DataDir("zelta-host-option-escapes");
    std::filesystem::create_directories(dir);
    // An ordinary file whose name holds an escape character. It is passed below as the data
    // folder, which fails because a file already stands at that path.
    const std::string file = (dir / "plain\x1b[2Jfile").string();
    std::ofstream(file) << "x";
    // Each case carries an escape character, a bell or both in the argument that is refused. The
    // bell is written as \a because a hex escape runs on through following hex digits, so in
    // \x07content it would take in the c.
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such\x1b[31m-option"},
        {"--seed", "12\a"},
        {"--now", "\x1b]0;owned\a"},
        {"--script", "/nonexistent/\x1b[1mscript"},
        {"--content", "/nonexistent/\acontent"},
        {"--data-dir", file},
        {"--data-dir", (dir / "data").string(), "--log", "/nonexistent/\x1b[5mlog"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        auto r = RunHost(args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\a'), std::string::npos) << r.err;
        // Either form will do, since some cases hold only one of the two characters. One must
        // appear: an error that simply left the argument out would pass the two checks above.
        EXPECT_TRUE(r.err.find("\\x1B") != std::string::npos || r.err.find("\\x07") != std::string::npos) << r.err;
    }
    std::filesystem::remove_all(dir);
}

TEST(HostOptions, HelpListsTheOptionsAndExitsWithZero) {
    auto r = RunHost({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--data-dir", "--script", "--seed", "--fixed-step", "--now", "--log"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(Host, UnknownAndMalformedCommandsAreReportedAndChangeNothing) {
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.dataDir = DataDir("zelta-host-unknown");
    std::ostringstream out;
    zelta::host::Host host(options, out);
    EXPECT_EQ(host.Execute("dance"), zelta::host::Host::Outcome::Continue);
    EXPECT_EQ(host.Execute("frames two"), zelta::host::Host::Outcome::Continue);
    EXPECT_EQ(host.Execute("wait -1"), zelta::host::Host::Outcome::Continue);
    EXPECT_EQ(host.runtime().TimeValues().frameCount, 0);
    EXPECT_NE(out.str().find("unknown command 'dance'"), std::string::npos);
    EXPECT_NE(out.str().find("usage: frames N"), std::string::npos);
    EXPECT_NE(out.str().find("usage: wait SECONDS"), std::string::npos);
    // The host is still usable after the bad commands, and the count starts from zero: exactly
    // three frames, none left over from the refused lines.
    host.Execute("frames 3");
    EXPECT_EQ(host.runtime().TimeValues().frameCount, 3);
}

// Both runs play the same script and differ only in the last command, so the quit line can be
// missing from the second only because of the crash.
TEST(Host, QuitRunsQuitCallbacksWhileCrashStopsWithoutThem) {
    std::string script = "load TimelineDemo\nframes 3\n";
    const auto quitDir = DataDir("zelta-host-quit");
    auto quit = RunHost({"--fixed-step", "--data-dir", quitDir.string()}, script + "quit\n");
    EXPECT_EQ(quit.exitCode, 0);
    EXPECT_NE(quit.out.find("timeline quits"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(quitDir / "prefs.sqlite"));

    auto crash = RunHost({"--fixed-step", "--data-dir", DataDir("zelta-host-crash").string()}, script + "crash\n");
    EXPECT_EQ(crash.exitCode, zelta::host::Host::kCrashExitCode);
    // Proves that the scene really ran before the crash; otherwise the missing quit line below
    // would mean nothing.
    EXPECT_NE(crash.out.find("timeline starts"), std::string::npos);
    EXPECT_EQ(crash.out.find("timeline quits"), std::string::npos);
}

TEST(Host, NowStartsTheDeviceClockAndItAdvancesWithSimulatedTime) {
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.now = "2026-03-01T10:00:00Z";
    options.dataDir = DataDir("zelta-host-now");
    std::ostringstream out;
    zelta::host::Host host(options, out);
    host.Execute("wait 2");
    // The device clock is shared by the process and not held by this test; building the host with
    // options.now is what set it. Two simulated seconds on 10:00:00 must read exactly 10:00:02,
    // down to the seventh decimal.
    engine::DateTime now = engine::Clock::Device().UtcNow();
    EXPECT_EQ(now.ToString("o"), "2026-03-01T10:00:02.0000000Z");
}

TEST(Host, LogLinesOnTheConsoleAndInTheLogFileCarryNoRawControlsAndNoMarkup) {
    zelta::host::HostOptions options;
    options.fixedStep = true;
    options.dataDir = DataDir("zelta-host-log-escape");
    // The log file lies inside the data folder, which DataDir has just removed, so the folder is
    // made before the host is given the path.
    std::filesystem::create_directories(options.dataDir);
    options.logFile = options.dataDir / "host.log";
    std::ostringstream out;
    {
        // The inner block ends the host's life before the log file is read back, while the output
        // stream outlives it.
        zelta::host::Host host(options, out);
        // As a remote value or a name from outside might read.
        engine::Debug::LogWarning("[<color=#93DCE6>Zelta</color>] news\x1b]0;owned\x07\nerror: forged line");
    }
    // The colour tags are gone, and the escape, the bell and the inner line break are spelled out
    // as text. The only real line break is the one that ends the line, so the console and the file
    // each get one line for one message.
    const std::string shown = "[Zelta] news\\x1B]0;owned\\x07\\nerror: forged line\n";
    EXPECT_NE(out.str().find("warning: " + shown), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("\nerror: forged"), std::string::npos) << "no line of its own";
    const std::string file = ReadFile(*options.logFile);
    EXPECT_NE(file.find("[warning] " + shown), std::string::npos) << file;
    EXPECT_EQ(file.find('\x1b'), std::string::npos);
}

}  // namespace
