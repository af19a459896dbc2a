// The host's background: `pause` suspends the game's frames as a phone suspends a backgrounded game,
// `wait` then moves only the clocks, and the first frame after `resume` sees the gap clamped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"

namespace {

namespace fs = std::filesystem;

class HostPause : public ::testing::Test {
protected:
    HostPause() : dataDir(Options().dataDir), host(Options(), out) {}
    ~HostPause() override {
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }
    static zelta::host::HostOptions Options() {
        zelta::host::HostOptions options;
        options.fixedStep = true;
        options.seed = 7;
        options.now = "2026-03-01T12:00:00Z";
        options.dataDir = fs::temp_directory_path() /
                          ("zelta-host-pause-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           "-" + std::to_string(::getpid()));
        fs::remove_all(options.dataDir);
        return options;
    }
    void Play(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) host.Execute(line);
    }
    // The walk's share on the screen the console prints now, or -1.
    int WalkShare() {
        out.str("");
        host.Execute("screen");
        const std::string screen = out.str();
        const size_t at = screen.find(", walk ");
        return at == std::string::npos ? -1 : std::stoi(screen.substr(at + 7));
    }
    double DeviceSeconds() const { return engine::Clock::Device().UtcNow().Ticks() / 1e7; }

    fs::path dataDir;
    std::ostringstream out;
    zelta::host::Host host;
};

TEST_F(HostPause, ABackgroundedPatrolWalkStandsStillWhileTheDeviceClockMoves) {
    // A new player's first street patrol, walking.
    Play("wait 15\ntap MALE OFFICER\nwait 1\ntap CONFIRM\nwait 6\ntap NarratorCanvas/View/SpeechBox\nwait 1\n"
         "press 540 960\nrelease\nwait 2\n");
    const int before = WalkShare();
    ASSERT_GT(before, 0) << out.str();

    host.Execute("pause");
    const int frames = host.runtime().TimeValues().frameCount;
    const double clock = DeviceSeconds();
    const double real = host.runtime().GetClock().RealtimeSinceStartup();
    host.Execute("wait 10");
    EXPECT_EQ(host.runtime().TimeValues().frameCount, frames) << "no frame runs in the background";
    EXPECT_NEAR(DeviceSeconds() - clock, 10.0, 1e-6);
    EXPECT_NEAR(host.runtime().GetClock().RealtimeSinceStartup() - real, 10.0, 1e-6);
    EXPECT_EQ(WalkShare(), before);
    EXPECT_NE(out.str().find("the game is in the background"), std::string::npos);

    // No finger reaches a backgrounded game, and no frame is run for it.
    out.str("");
    Play("tap TALK\nframes 5\n");
    EXPECT_NE(out.str().find("tap: the game is in the background (resume first)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no frame runs until resume"), std::string::npos) << out.str();
    EXPECT_EQ(host.runtime().TimeValues().frameCount, frames);

    // Back: the first frame's gap is clamped as any long frame is; the walk goes on from its share.
    host.Execute("resume");
    host.Execute("frames 1");
    EXPECT_FLOAT_EQ(host.runtime().TimeValues().unscaledDeltaTime, host.runtime().TimeValues().maximumDeltaTime);
    host.Execute("wait 1");
    const int after = WalkShare();
    EXPECT_GT(after, before);
    EXPECT_LT(after, before + 10) << "the ten seconds in the background walked nothing";
}

}  // namespace
