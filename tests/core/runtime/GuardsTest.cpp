/*
 * Covers two wrappers around calls that may fail or hang. BubbleWrap::Execute swallows what the
 * callable throws and logs it as an error, whereas DebugUtils::MonitorAction records the call's
 * name, times it, reports slow runs to the crash reports and lets exceptions through. Durations
 * come from advancing the World's clock inside the watched method, so slow calls need no real
 * waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/runtime/BubbleWrap.h"
#include "core/runtime/DebugUtils.h"
#include "engine/runtime/Errors.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Zelta::Game::Utils::DebugUtils;

namespace {

TEST(BubbleWrap, LogsTheErrorAndReturns) {
    World world;
    int stepsDone = 0;
    BubbleWrap::Execute([&] {
        ++stepsDone;
        throw InvalidOperation("vendor not ready");
    });
    BubbleWrap::Execute([&] { ++stepsDone; });
    BubbleWrap::Execute([] { throw 3; });
    EXPECT_EQ(stepsDone, 2);
    auto errors = world.logs().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "<color=red>BUBBLE WRAPPED:</color> InvalidOperation: vendor not ready");
    // A thrown int carries no message, so just the prefix is checked; rfind limited to position 0
    // returns 0 exactly when the text begins with it.
    EXPECT_EQ(errors[1].rfind("<color=red>BUBBLE WRAPPED:</color> ", 0), 0u);
}

// A manager whose watched calls take as long as the test says, on the real-time clock.
class SlowManager {
public:
    explicit SlowManager(World& w) : world(w) {}
    World& world;
    double seconds = 0;
    int level = -1;

    void Init() { world.clock().Advance(seconds); }
    void LoadLevel(int index) {
        level = index;
        world.clock().Advance(seconds);
    }
    void Crash() {
        // Six seconds would be over the reporting limit, so an empty report list after the throw
        // shows that no duration is reported for a call that fails.
        world.clock().Advance(6.0);
        throw InvalidOperation("hang");
    }

    // Inside the class the macro takes the bare name Init, and the prefix goes in front of it to
    // give SlowManager_Init.
    void RunInit() { DebugUtils::MonitorAction(ZELTA_METHOD(Init), "SlowManager_"); }
};

TEST(DebugUtils, ReportsSlowCallsByTheirRoundedDuration) {
    struct Case {
        double seconds;  // the clock starts at 0, so single precision gives exactly these milliseconds
        const char* line;  // nullptr: nothing reported
    };
    // The limits apply to the rounded milliseconds and are exclusive: 5000.5 rounds to the even
    // 5000 and is still a potential ANR, while 5001 counts as caused.
    const Case cases[] = {
        {3.5005, nullptr},  // 3500.5 rounds to the even 3500
        {3.501, "'SlowManager_Init' has potential ANR. Duration: 3501 ms."},
        {5.0, "'SlowManager_Init' has potential ANR. Duration: 5000 ms."},
        {5.0005, "'SlowManager_Init' has potential ANR. Duration: 5000 ms."},
        {5.001, "'SlowManager_Init' caused potential ANR. Duration: 5001 ms."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        World world;
        SlowManager manager(world);
        manager.seconds = c.seconds;
        manager.RunInit();
        // The name is recorded for fast calls too, even when no line is reported.
        EXPECT_EQ(world.crashReports().CustomKey("Last Called Function"), "SlowManager_Init");
        if (c.line) {
            EXPECT_EQ(world.crashReports().lines, std::vector<std::string>{c.line});
        } else {
            EXPECT_TRUE(world.crashReports().lines.empty());
        }
    }
}

TEST(DebugUtils, PassesArgumentsAndNamesTheBareMethod) {
    World world;
    SlowManager manager(world);
    manager.seconds = 6.0;
    int callbacks = 0;
    auto loadThen = [&](int index, const std::function<void()>& done) {
        manager.LoadLevel(index);
        done();
    };
    DebugUtils::MonitorAction(ZELTA_METHOD(manager.LoadLevel), 4, "GameManager_");
    EXPECT_EQ(manager.level, 4);
    EXPECT_EQ(world.crashReports().CustomKey("Last Called Function"), "GameManager_LoadLevel");
    // loadThen calls LoadLevel directly, so one report is added under its own name, and the empty
    // prefix leaves that name bare. The new name replaces GameManager_LoadLevel as the last called
    // function.
    DebugUtils::MonitorAction(ZELTA_METHOD(loadThen), 9, std::function<void()>([&] { ++callbacks; }), "");
    EXPECT_EQ(manager.level, 9);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(world.crashReports().CustomKey("Last Called Function"), "loadThen");
    EXPECT_EQ(world.crashReports().lines,
              (std::vector<std::string>{"'GameManager_LoadLevel' caused potential ANR. Duration: 6000 ms.",
                                        "'loadThen' caused potential ANR. Duration: 6000 ms."}));
}

TEST(DebugUtils, AnExceptionPassesThroughWithTheCallNamedAndNoDuration) {
    World world;
    SlowManager manager(world);
    EXPECT_THROW(DebugUtils::MonitorAction(ZELTA_METHOD(manager.Crash), "SlowManager_"), InvalidOperation);
    EXPECT_EQ(world.crashReports().CustomKey("Last Called Function"), "SlowManager_Crash");
    EXPECT_TRUE(world.crashReports().lines.empty());
}

}  // namespace
